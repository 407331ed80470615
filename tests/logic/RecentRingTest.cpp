#include "logic/shell/RecentRing.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentRing, CyclesThroughTheTenSlots) {
  struct Case {
    int stored, slot, next;
  } cases[] = {{1, 1, 2}, {2, 2, 3}, {9, 9, 10}, {10, 10, 1}};
  for (const auto& c : cases) {
    const logic::RecentStep step = logic::StepRecentRing(c.stored);
    EXPECT_EQ(step.slot, c.slot) << c.stored;
    EXPECT_EQ(step.next, c.next) << c.stored;
  }
}

TEST(RecentRing, ElevenStepsFromTheStartComeBackToSlotOne) {
  int next = 1;
  std::vector<int> slots;
  for (int i = 0; i < 11; ++i) {
    const logic::RecentStep step = logic::StepRecentRing(next);
    slots.push_back(step.slot);
    next = step.next;
  }
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
  EXPECT_EQ(next, 2);
}

TEST(RecentRing, AStoredValueOutsideTheRingStartsAtSlotOne) {
  for (int stored : {0, -1, -2147483647 - 1, 11, 57, 2147483647}) {
    const logic::RecentStep step = logic::StepRecentRing(stored);
    EXPECT_EQ(step.slot, 1) << stored;
    EXPECT_EQ(step.next, 2) << stored;
  }
}

}  // namespace
