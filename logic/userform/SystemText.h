// The "os" field of the user details request, from the system version.
#pragma once

#include <string>

namespace logic {

// Platform ids as the version query reports them.
constexpr unsigned kPlatformWindows9x = 1;  // VER_PLATFORM_WIN32_WINDOWS
constexpr unsigned kPlatformNt = 2;         // VER_PLATFORM_WIN32_NT

// "NT4" for NT 4; "2000" for any major version above 4; "95" for the
// Windows 95 family at 4.0 to 4.9, "98" from 4.10 on (98 and Me); empty for
// anything older (NT 3). The pieces are appended as the service has always
// received them; no real system matches more than one.
std::string SystemText(unsigned platform, unsigned major, unsigned minor);

}  // namespace logic
