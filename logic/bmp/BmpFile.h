// Our own reader of bitmap (.bmp) file headers. Skin pictures come from
// downloaded archives, so a file is checked here before any platform
// function sees it: every size and offset is checked against the bytes
// actually present, and what the platform is then given is a clean
// description of the picture (a plain 40-byte header with a full colour
// table or the three colour masks) and a pixel area known to lie inside the
// file. RLE pictures are walked to the end: a run that leaves the picture or
// the data is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace logic {

enum class BmpProblem {
  None,
  TooShort,           // fewer bytes than the headers need
  NotBitmap,          // no "BM" signature
  UnsupportedHeader,  // an info header size we do not read
  BadDimensions,      // zero or negative width, zero height
  TooLarge,           // beyond the limits below
  BadPlanes,          // planes other than 1
  UnsupportedFormat,  // bit count / compression pair we do not accept
  BadPalette,         // more colours declared than the pixel format can index
  PaletteOutside,     // colour table or masks past the end of the file
  PixelsOutside,      // pixel offset inside the headers, or pixels past the end
  BadRle,             // an RLE run that leaves the picture or the data
};

// Limits of a picture we hand to the platform: far beyond any skin picture
// or wallpaper, far below what would make the platform allocate gigabytes.
constexpr int kBmpMaxSide = 16384;
constexpr std::int64_t kBmpMaxPixels = std::int64_t{1} << 24;

struct BmpImage {
  int width = 0;
  int height = 0;       // always positive
  bool topDown = false;
  int bitCount = 0;
  // BITMAPINFOHEADER (40 bytes, little-endian) followed by the colour table
  // (2^bitCount entries for 8 bits and fewer) or the three colour masks.
  std::vector<std::uint8_t> info;
  std::size_t pixelOffset = 0;  // where the pixels start in the file
  std::size_t pixelSize = 0;    // bytes of pixel data, all inside the file
};

BmpProblem ReadBmp(std::string_view file, BmpImage* image);
const char* DescribeBmpProblem(BmpProblem problem);

}  // namespace logic
