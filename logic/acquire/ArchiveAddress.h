// Where a skin archive is downloaded from and under which name it is saved.
// The skin service names an archive by host and path without scheme:
// "host[:port]/folder/name.mwa".
#pragma once

#include <string>
#include <string_view>

namespace logic {

struct ArchiveAddress {
  std::string host;      // before the first "/"; empty when there is none
  std::string path;      // from the first "/" on ("/" included); the whole address when there is none
  std::string fileName;  // what follows the path's last "/"
};

ArchiveAddress SplitArchiveAddress(std::string_view address);

// Whether a file name taken from a server reply may be created in the
// install directory: a plain name ending in ".mwa" or ".zip" (any case) with
// a non-empty base name, no separators, drive or stream colons, wildcards,
// quotes or control characters, no trailing dot or blank, no device name
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension), and not longer
// than `kMaxArchiveNameLength`. Anything else is refused, never repaired.
constexpr std::size_t kMaxArchiveNameLength = 128;
bool IsSafeArchiveName(std::string_view name);

}  // namespace logic
