// The installed-date sort key of a skin folder: its last-write time in UTC
// counted in minutes on a calendar of 12 months of 30 days, written in
// decimal. Compared as text, which matches the numeric order for all keys
// of the same length (every date from the year 1930 on has ten digits).
#pragma once

#include <string>

namespace logic {

struct CalendarMinute {
  int year;    // in full
  int month;   // 1..12
  int day;     // 1..31
  int hour;    // 0..23
  int minute;  // 0..59
};

std::string InstalledDateKey(const CalendarMinute& when);

}  // namespace logic
