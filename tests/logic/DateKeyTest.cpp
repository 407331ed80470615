#include "logic/skins/DateKey.h"

#include <gtest/gtest.h>

namespace {

using logic::CalendarMinute;
using logic::InstalledDateKey;

TEST(DateKey, CountsMinutesOnAThirtyDayCalendar) {
  EXPECT_EQ(InstalledDateKey({2000, 6, 15, 14, 30}), "1037081670");
  EXPECT_EQ(InstalledDateKey({2000, 12, 31, 23, 59}), "1037364479");
  EXPECT_EQ(InstalledDateKey({2001, 1, 1, 0, 0}), "1037363040");
  EXPECT_EQ(InstalledDateKey({1930, 1, 1, 0, 0}).size(), 10u);
}

TEST(DateKey, TheLastDayOfAMonthMeetsTheFirstOfTheNext) {
  EXPECT_EQ(InstalledDateKey({2000, 1, 31, 9, 15}), InstalledDateKey({2000, 2, 1, 9, 15}));
}

TEST(DateKey, TextOrderFollowsTheCalendarExceptAtTheThirtyFirst) {
  // Compared as text: later days sort later ...
  EXPECT_LT(InstalledDateKey({2000, 6, 15, 14, 30}), InstalledDateKey({2000, 6, 15, 14, 31}));
  EXPECT_LT(InstalledDateKey({1999, 3, 1, 0, 0}), InstalledDateKey({2024, 3, 1, 0, 0}));
  // ... but 31 December 2000 counts past 1 January 2001 and sorts after it.
  EXPECT_GT(InstalledDateKey({2000, 12, 31, 23, 59}), InstalledDateKey({2001, 1, 1, 0, 0}));
  // The Disabled entry's key sorts ahead of every date.
  EXPECT_LT(std::string("0"), InstalledDateKey({1930, 1, 1, 0, 0}));
}

}  // namespace
