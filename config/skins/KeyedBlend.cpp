#include "config/skins/KeyedBlend.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/Handles.h"
#include "logic/pixels/KeyedBlend.h"

namespace {

// A 32-bit bottom-up device-independent copy of a rectangle, whose pixels
// we can reach directly.
class PixelCopy {
 public:
  PixelCopy(HDC reference, int width, int height) : dc_(CreateCompatibleDC(reference)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint8_t*>(bits);
    if (dc_ && bitmap_) select_.emplace(dc_.Get(), bitmap_.Get());
  }
  explicit operator bool() const { return bits_ && select_; }
  HDC Dc() const { return dc_.Get(); }
  std::uint8_t* Bits() const { return bits_; }

 private:
  fw::MemoryDc dc_;
  fw::Bitmap bitmap_;
  std::uint8_t* bits_ = nullptr;
  std::optional<fw::SelectScope> select_;  // declared last: deselects first
};

}  // namespace

int BlendKeyedBitmap(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD flags) {
  const int w = std::min(width, sourceWidth), h = std::min(height, sourceHeight);
  if (w <= 0 || h <= 0) return 1;
  PixelCopy from(destination, w, h), onto(destination, w, h);
  if (!from || !onto) return 1;
  BitBlt(from.Dc(), 0, 0, w, h, source, sourceX, sourceY, SRCCOPY);
  BitBlt(onto.Dc(), 0, 0, w, h, destination, x, y, SRCCOPY);
  GdiFlush();
  logic::BlendKeyedPixels(onto.Bits(), from.Bits(), static_cast<std::size_t>(w) * h, logic::BlendAlpha(flags));
  BitBlt(destination, x, y, w, h, onto.Dc(), 0, 0, SRCCOPY);
  return 1;
}
