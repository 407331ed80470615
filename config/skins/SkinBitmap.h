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

// The largest picture a caller takes; larger ones are not read beyond
// their headers. The defaults are the bitmap reader's own limits.
struct PictureLimits {
  int maxWidth = 0;   // 0: no limit of the caller's own
  int maxHeight = 0;
};

SkinPicture LoadSkinBitmap(const std::string& path, const PictureLimits& limits = {});

// Whether `path` is a file that our bitmap reader accepts (what
// LoadSkinBitmap would load), without handing it to the platform.
bool IsAcceptedBitmapFile(const std::string& path);
