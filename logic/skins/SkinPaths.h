// Where the files of an installed skin lie. A skin whose folder is F lives
// in <install directory>\F with its description F\F.uis and its style file
// F\F.SSD; picture paths inside a description are relative to the install
// directory.
#pragma once

#include <cstddef>
#include <string>

namespace logic {

// The platform's path limit, terminator included. Longer paths are never
// built into fixed buffers: a folder whose files lie beyond it is skipped.
constexpr std::size_t kMaxPathChars = 260;

inline bool FitsPathLimit(const std::string& path) { return path.size() < kMaxPathChars; }

// install\F\F<extension>, extension ".uis" or ".SSD".
std::string SkinFilePath(const std::string& installDir, const std::string& folder, const std::string& extension);

// A path from a skin description, taken relative to the install directory.
std::string InstallRelativePath(const std::string& installDir, const std::string& path);

// A directory name the catalogue looks into: not empty, not starting with
// '.', which also leaves out "." and "..".
inline bool IsSkinFolderCandidate(const std::string& name) { return !name.empty() && name.front() != '.'; }

}  // namespace logic
