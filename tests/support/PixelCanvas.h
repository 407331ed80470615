// A top-down 32-bit DIB selected into a memory DC: tests draw into it with
// the real painters and read the pixels back.
#pragma once

#include <windows.h>

#include "framework/Handles.h"

namespace testing_support {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);
  ~PixelCanvas();
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;

  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Fill(COLORREF colour);
  // Pixel (x, y) as a COLORREF, and as 0xRRGGBB.
  COLORREF Pixel(int x, int y) const;
  unsigned Rgb(int x, int y) const;
  // Every pixel outside `r` has `colour`.
  bool OutsideIs(const RECT& r, COLORREF colour) const;

 private:
  unsigned StoredRgb(int x, int y) const;

  int width_;
  int height_;
  fw::MemoryDc dc_;
  fw::Bitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  const DWORD* pixels_ = nullptr;
};

}  // namespace testing_support
