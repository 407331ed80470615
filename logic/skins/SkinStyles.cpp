#include "logic/skins/SkinStyles.h"

#include <algorithm>

namespace logic {

std::string StyleSection(int style) { return "SkinStyle" + std::to_string(style); }

int StyleCount(const ProfileSource& styleFile) { return styleFile.GetInt("SkinStyles", "Number", 0); }

std::vector<std::string> StyleNames(const ProfileSource& styleFile) {
  std::vector<std::string> names;
  const int count = std::min(StyleCount(styleFile), kMaxListedStyles);
  for (int i = 0; i < count; ++i) {
    const std::string section = StyleSection(i);
    names.push_back(styleFile.GetString(section, "Name", section));
  }
  return names;
}

std::string StyleSkinFile(const ProfileSource& styleFile, int style) {
  if (style <= 0 || StyleCount(styleFile) <= 0) return {};
  const std::string section = StyleSection(style);
  return styleFile.GetString(section, "Skin", section);
}

}  // namespace logic
