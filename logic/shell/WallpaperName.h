// Which "WallPaper" value of a skin may become the desktop wallpaper. Skins
// come from downloaded archives, so the value is outside input: it must
// name a file inside the install directory, relative to it. The file itself
// (that it exists and our bitmap reader accepts it) is checked by the
// caller.
#pragma once

#include <optional>
#include <string>

namespace logic {

// The full path of the wallpaper named by `value`, or nothing when the value
// is not a plain relative name inside `installDir`: empty, absolute (a drive,
// a leading separator, a share), with a "." or ".." component, a colon (a
// drive or a stream), a character Windows refuses in names (< > " | ? * and
// control characters), a component ending in a dot or blank, or a full path
// beyond the platform's limit.
std::optional<std::string> WallpaperPath(const std::string& installDir, const std::string& value);

}  // namespace logic
