// What the library keeps of a loaded skin: its title-bar picture and the
// few values the frame drawing uses.
#pragma once

#include <string>

#include "SkinBitmap.h"

namespace skin {

struct SkinTheme {
  SkinBitmap top;          // "Personality"/"top": title-bar frames stacked vertically
  int frames = 2;          // "Personality"/"TopFrame"
  int buttonCount = 3;     // "Personality"/"ButtonCount", 0..3 caption buttons drawn
  COLORREF buttonFace = RGB(192, 192, 192);  // "Colours"/"ButtonFace"

  int FrameHeight() const { return top ? top.height / frames : 0; }
  // The active window uses the first frame, an inactive one the second
  // when the picture has one.
  int FrameTop(bool active) const { return (!active && frames >= 2) ? FrameHeight() : 0; }
};

// Reads a .uis file (an INI file). Bitmap paths in it are relative to the
// install directory, the parent of the skin folder that holds the .uis.
// A missing or unreadable "top" leaves `top` empty; the rest keeps defaults.
SkinTheme LoadSkinTheme(const std::string& uisPath);

// "r g b" as three decimal numbers; anything else gives `fallback`.
COLORREF ParseColour(const std::string& text, COLORREF fallback);

}  // namespace skin
