#include "SkinTheme.h"

#include <algorithm>
#include <cstdio>

namespace skin {
namespace {

std::string ReadUisText(const std::string& uisPath, const char* section, const char* key) {
  char buffer[256] = {};
  GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, uisPath.c_str());
  return buffer;
}

// Folder part of a path ("C:\a\b\c.uis" -> "C:\a\b"); empty when there is none.
std::string ParentOf(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

COLORREF ParseColour(const std::string& text, COLORREF fallback) {
  int r = 0, g = 0, b = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%d %d %d %c", &r, &g, &b, &extra) != 3) return fallback;
  const auto inRange = [](int v) { return v >= 0 && v <= 255; };
  if (!inRange(r) || !inRange(g) || !inRange(b)) return fallback;
  return RGB(r, g, b);
}

SkinTheme LoadSkinTheme(const std::string& uisPath) {
  SkinTheme theme;
  const std::string installDir = ParentOf(ParentOf(uisPath));
  const std::string top = ReadUisText(uisPath, "Personality", "top");
  if (!top.empty() && !installDir.empty()) theme.top = LoadSkinBitmap(installDir + "\\" + top);
  const int frames = static_cast<int>(GetPrivateProfileIntA("Personality", "TopFrame", 2, uisPath.c_str()));
  // Each frame needs at least one row of the picture.
  theme.frames = std::max(1, theme.top ? std::min(frames, theme.top.height) : frames);
  const int buttons = static_cast<int>(GetPrivateProfileIntA("Personality", "ButtonCount", 3, uisPath.c_str()));
  theme.buttonCount = std::clamp(buttons, 0, 3);
  theme.buttonFace = ParseColour(ReadUisText(uisPath, "Colours", "ButtonFace"), theme.buttonFace);
  return theme;
}

}  // namespace skin
