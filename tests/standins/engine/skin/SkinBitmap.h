// A skin picture read from a .bmp file into a 32-bit top-down DIB section.
#pragma once

#include <string>

#include "framework/Handles.h"

namespace skin {

struct SkinBitmap {
  fw::Bitmap bitmap;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return static_cast<bool>(bitmap); }
};

// Reads the whole file, checks it with ReadDibLayout and converts it; an
// unreadable, malformed or unsupported file gives an empty SkinBitmap.
SkinBitmap LoadSkinBitmap(const std::string& path);

}  // namespace skin
