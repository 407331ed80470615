// Member names of a skin archive turned into relative paths that are safe to
// create below a new skin folder. Both '/' and '\' separate components,
// whatever the archive's tool claims. A name that could reach outside the
// folder, or that the file system would silently change (Windows drops a
// trailing dot or blank, a colon names a stream), is refused, never repaired:
// a repaired name could collide with another member or mean something else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logic {

enum class ZipNameProblem {
  None,
  Empty,          // no components, or an empty component ("a//b")
  Absolute,       // leading separator (also UNC "\\server")
  DriveOrStream,  // a colon anywhere: "C:x", "name:stream"
  DotComponent,   // a ".." component
  DeviceName,     // CON, PRN, AUX, NUL, COM1-9, LPT1-9 with any extension
  TrailingDotOrBlank,
  BadCharacter,  // control characters and < > " | ? *
  BadEncoding,   // a name that is not valid UTF-8 after decoding
};

const char* DescribeZipNameProblem(ZipNameProblem problem);

// Splits `name` (UTF-8) into checked components. A trailing separator marks a
// folder and leaves no empty last component; "." components are dropped, so
// "./" is a folder with no components (the target folder itself).
struct ZipPath {
  std::vector<std::string> parts;
  bool folder = false;
};
ZipNameProblem SplitZipName(std::string_view name, ZipPath* path);

// One component checked on its own; also used for folder names the
// installer makes from archive file names.
ZipNameProblem CheckPathComponent(std::string_view component);

// Names without the UTF-8 flag are in the OEM code page of the tool that made
// them; this is the common one (437), used when the platform offers none.
std::string Cp437ToUtf8(std::string_view raw);
bool IsValidUtf8(std::string_view text);

// Length of a UTF-8 text in UTF-16 code units (the platform's path limit
// counts those).
std::size_t Utf16Length(std::string_view utf8);

// A key under which names that differ only in case are equal, as the
// platform's case-blind file names compare them (ASCII, Latin-1, Greek and
// Cyrillic letters are folded).
std::string CaseFoldKey(std::string_view utf8);

// "a/b/c" from the components.
std::string JoinZipPath(const std::vector<std::string>& parts, char separator);

}  // namespace logic
