#include "logic/skins/DateKey.h"

#include <cstdint>

namespace logic {

std::string InstalledDateKey(const CalendarMinute& when) {
  // Seconds are ignored; months count as 30 days and years as 12 months.
  std::uint64_t key = static_cast<std::uint64_t>(when.year) * 12 + static_cast<std::uint64_t>(when.month);
  key = key * 30 + static_cast<std::uint64_t>(when.day);
  key = key * 24 + static_cast<std::uint64_t>(when.hour);
  key = key * 60 + static_cast<std::uint64_t>(when.minute);
  return std::to_string(key);
}

}  // namespace logic
