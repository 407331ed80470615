#include "logic/shell/RecentRing.h"

namespace logic {

RecentStep StepRecentRing(int storedNext) {
  const int slot = storedNext >= 1 && storedNext <= kRecentSlots ? storedNext : 1;
  return {slot, slot == kRecentSlots ? 1 : slot + 1};
}

}  // namespace logic
