#include "logic/shell/WallpaperName.h"

#include <string_view>

#include "logic/skins/SkinPaths.h"

namespace logic {
namespace {

bool RefusedInName(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if (c < 0x20) return true;
  switch (c) {
    case ':': case '<': case '>': case '"': case '|': case '?': case '*': return true;
    default: return false;
  }
}

// One component between separators.
bool PlainComponent(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  return part.back() != '.' && part.back() != ' ';
}

}  // namespace

std::optional<std::string> WallpaperPath(const std::string& installDir, const std::string& value) {
  if (value.empty() || installDir.empty()) return std::nullopt;
  for (char c : value)
    if (RefusedInName(c)) return std::nullopt;
  std::string_view rest = value;
  while (true) {
    std::size_t sep = rest.find_first_of("\\/");
    if (!PlainComponent(rest.substr(0, sep))) return std::nullopt;  // also a leading separator
    if (sep == std::string_view::npos) break;
    rest.remove_prefix(sep + 1);
  }
  std::string path = InstallRelativePath(installDir, value);
  if (!FitsPathLimit(path)) return std::nullopt;
  return path;
}

}  // namespace logic
