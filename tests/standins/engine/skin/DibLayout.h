// Where the parts of a .bmp file lie, checked against the bytes actually
// present. Skin bitmaps can come from downloaded archives and the platform's
// own loader crashes on some malformed files, so nothing hands a file to GDI
// before this reader has accepted it. Pure byte arithmetic: no <windows.h>.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace skin {

struct DibLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows stored top-down
  std::uint16_t bitCount = 0;
  bool bitFields = false;             // 16/32 bpp with colour masks
  std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue (bitFields only)
  std::size_t paletteOffset = 0;      // RGBQUAD entries (bitCount <= 8 only)
  std::uint32_t paletteEntries = 0;   // entries present in the file, at most 1 << bitCount
  std::size_t bitsOffset = 0;
  std::size_t bitsSize = 0;           // stride * rows, all inside the file
};

// Largest picture accepted, per side and in pixels: far beyond any title bar.
constexpr std::int32_t kMaxDibSide = 8192;
constexpr std::uint64_t kMaxDibPixels = 16u * 1024u * 1024u;

// Accepts uncompressed (BI_RGB) pictures of 1, 4, 8, 16, 24 or 32 bits and
// BI_BITFIELDS pictures of 16 or 32 bits with a BITMAPINFOHEADER or one of its
// later versions; everything else (OS/2 headers, RLE, embedded JPEG/PNG,
// offsets or sizes past the end) is refused.
std::optional<DibLayout> ReadDibLayout(const std::uint8_t* data, std::size_t size);

}  // namespace skin
