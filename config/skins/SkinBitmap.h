// Pictures named by skins. They are outside input (skins come from
// downloaded archives): a file is read once, checked by our own header
// reader (logic/bmp) and only then handed to the platform, as a clean
// description and a pixel area known to lie inside the file. A file that
// fails any check gives no picture.
#pragma once

#include <string>

#include "framework/Handles.h"

struct SkinPicture {
  fw::Bitmap bitmap;  // compatible with the screen
  int width = 0;
  int height = 0;
  explicit operator bool() const { return static_cast<bool>(bitmap); }
};

SkinPicture LoadSkinBitmap(const std::string& path);

// Whether `path` is a file that our bitmap reader accepts (what
// LoadSkinBitmap would load), without handing it to the platform.
bool IsAcceptedBitmapFile(const std::string& path);
