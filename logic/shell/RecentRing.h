// The ring of the ten skins applied last: "MW5.ini" / "Recent" keys "1" to
// "10" hold skin file paths and "Next" names the slot the next new skin
// goes into, wrapping from 10 back to 1.
#pragma once

namespace logic {

constexpr int kRecentSlots = 10;

struct RecentStep {
  int slot;  // the slot to write now, 1..10
  int next;  // the value to store as "Next" afterwards, 1..10
};

// One step of the ring from the stored "Next". A stored value outside
// 1..10 (edited by hand, or damaged) starts the ring again at slot 1, so
// nothing is ever written outside the ten slots the engine reads.
RecentStep StepRecentRing(int storedNext);

}  // namespace logic
