#include "tests/support/PixelCanvas.h"

#include <stdexcept>

namespace testing_support {
namespace {

COLORREF FromRgb(unsigned rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row y is line y
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc_ || !bitmap_) throw std::runtime_error("cannot create a canvas");
  pixels_ = static_cast<const DWORD*>(bits);
  old_ = SelectObject(dc_.Get(), bitmap_.Get());
}

PixelCanvas::~PixelCanvas() { SelectObject(dc_.Get(), old_); }

void PixelCanvas::Fill(COLORREF colour) {
  fw::Brush brush(CreateSolidBrush(colour));
  RECT all{0, 0, width_, height_};
  FillRect(dc_.Get(), &all, brush.Get());
}

COLORREF PixelCanvas::Pixel(int x, int y) const { return FromRgb(Rgb(x, y)); }

unsigned PixelCanvas::Rgb(int x, int y) const {
  GdiFlush();  // GDI may still hold drawing for the DIB
  return StoredRgb(x, y);
}

unsigned PixelCanvas::StoredRgb(int x, int y) const {
  return pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF;
}

bool PixelCanvas::OutsideIs(const RECT& r, COLORREF colour) const {
  GdiFlush();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (!inside && FromRgb(StoredRgb(x, y)) != colour) return false;
    }
  return true;
}

}  // namespace testing_support
