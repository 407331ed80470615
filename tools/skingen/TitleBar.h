// Title-bar pictures of demo skins: the top frame of a window in one of
// several looks (glossy gel, flat, brushed metal, carbon, classic bevel,
// ...), with the window's icon at the left and its minimise, maximise and
// close buttons drawn into the picture at the right. Pixels outside the
// rounded corners are the key colour, so whatever lies below shows through.
#pragma once

#include <utility>
#include <vector>

#include "tools/skingen/Picture.h"

namespace skingen {

enum class Texture { None, Brushed, Carbon, Grain, Stars, Scanlines };
enum class ButtonLook { Gel, Flat, Classic, Ring, Pill };
enum class IconLook { Orb, Diamond, Window, Leaf };

struct TitleLook {
  std::vector<std::pair<float, Colour>> gradient;  // top (0) to bottom (1)
  float gloss = 0;                                 // 0 none .. 1 strong glass highlight
  Texture texture = Texture::None;
  Colour outline = Rgb(40, 40, 40);
  int cornerRadius = 8;
  ButtonLook buttons = ButtonLook::Gel;
  Colour closeColour = Rgb(220, 60, 50);
  Colour maxColour = Rgb(70, 180, 80);
  Colour minColour = Rgb(235, 180, 40);
  Colour glyph = Rgb(255, 255, 255);
  IconLook icon = IconLook::Orb;
  Colour iconColour = Rgb(255, 200, 60);
  Colour accent = Rgb(0, 0, 0);  // a line along the bottom edge
  bool accentLine = false;
};

// One frame of `width` x `height` pixels, active or inactive.
Picture DrawTitleBar(const TitleLook& look, int width, int height, bool active);

// The "top" picture of a skin: the active frame above the inactive one.
Picture TitleBarFrames(const TitleLook& look, int width, int frameHeight);

// A plain title band for Basic skins (no buttons, square corners).
Picture DrawBasicTitle(Colour left, Colour right, int width, int height);

// A wallpaper: a soft gradient with a few stars.
Picture DrawWallpaper(Colour top, Colour bottom, int width, int height);

}  // namespace skingen
