// Setting a folder's last-write time, which the catalogue sorts by.
#pragma once

#include <filesystem>

namespace skingen {

struct Moment {
  int year = 2020, month = 1, day = 1, hour = 12, minute = 0;  // UTC
};

// False when the platform refused.
bool SetLastWriteTime(const std::filesystem::path& path, const Moment& when);

}  // namespace skingen
