// Geometry of a skin card: where the strip of the skin's title-bar picture
// lies on an item of w x h pixels. The strip is the left part, at most 150
// pixels wide, of the picture's first frame (frames are stacked vertically),
// at most h - 20 high, centred vertically 15 pixels from the right edge.
#pragma once

#include <string>

namespace logic {

struct StripPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool Visible() const { return width > 0 && height > 0; }
};

// Frames stacked in a picture: the "TopFrame" setting, at least 1; a Basic
// skin's title picture always has one.
int PictureFrames(int topFrameSetting, bool basic);

StripPlacement PlaceStrip(int itemWidth, int itemHeight, int pictureWidth, int pictureHeight, int frames);

// 255 for the selected card or when fading is off, 128 otherwise.
int CardAlpha(bool selected, bool fadeNonSelected);

// The author line of a card: "Author : " and the author, and where the
// list marks them, "  -  (Basic)" for a skin without a loadable "top".
std::string CardAuthorLine(const std::string& author, bool markBasic);

}  // namespace logic
