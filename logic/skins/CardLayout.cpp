#include "logic/skins/CardLayout.h"

#include <algorithm>

namespace logic {

int PictureFrames(int topFrameSetting, bool basic) { return basic ? 1 : std::max(topFrameSetting, 1); }

StripPlacement PlaceStrip(int itemWidth, int itemHeight, int pictureWidth, int pictureHeight, int frames) {
  StripPlacement s;
  s.width = std::min(pictureWidth, 150);
  s.height = std::min(pictureHeight / std::max(frames, 1), itemHeight - 20);
  s.x = itemWidth - s.width - 15;
  s.y = (itemHeight - s.height) / 2;
  return s;
}

int CardAlpha(bool selected, bool fadeNonSelected) { return selected || !fadeNonSelected ? 255 : 128; }

std::string CardAuthorLine(const std::string& author, bool markBasic) {
  return "Author : " + author + (markBasic ? "  -  (Basic)" : "");
}

}  // namespace logic
