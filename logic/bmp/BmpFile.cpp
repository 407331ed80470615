#include "logic/bmp/BmpFile.h"

#include <algorithm>
#include <climits>

namespace logic {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

std::uint32_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct Header {
  std::size_t size = 0;  // info header size
  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, bitCount = 0, compression = kRgb, clrUsed = 0;
  bool core = false;
};

BmpProblem ReadHeader(std::string_view file, Header* h) {
  if (file.size() < kFileHeaderSize + 4) return BmpProblem::TooShort;
  if (file[0] != 'B' || file[1] != 'M') return BmpProblem::NotBitmap;
  h->size = U32(file, kFileHeaderSize);
  const std::size_t at = kFileHeaderSize;
  if (h->size == 12) {
    if (file.size() < at + 12) return BmpProblem::TooShort;
    h->core = true;
    h->width = U16(file, at + 4);
    h->height = U16(file, at + 6);
    h->planes = U16(file, at + 8);
    h->bitCount = U16(file, at + 10);
    return BmpProblem::None;
  }
  // 40: the common header; 52, 56, 108, 124: its extensions with masks,
  // colour space and profile, which we do not need.
  if (h->size != 40 && h->size != 52 && h->size != 56 && h->size != 108 && h->size != 124)
    return BmpProblem::UnsupportedHeader;
  if (file.size() < at + h->size) return BmpProblem::TooShort;
  h->width = static_cast<std::int32_t>(U32(file, at + 4));
  h->height = static_cast<std::int32_t>(U32(file, at + 8));
  h->planes = U16(file, at + 12);
  h->bitCount = U16(file, at + 14);
  h->compression = U32(file, at + 16);
  h->clrUsed = U32(file, at + 32);
  return BmpProblem::None;
}

bool FormatAccepted(const Header& h, bool topDown) {
  switch (h.compression) {
    case kRgb:
      if (h.core) return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24;
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
             h.bitCount == 24 || h.bitCount == 32;
    case kRle8: return h.bitCount == 8 && !topDown;
    case kRle4: return h.bitCount == 4 && !topDown;
    case kBitFields: return h.bitCount == 16 || h.bitCount == 32;
    default: return false;  // JPEG, PNG, alpha bit fields, OS/2 codings
  }
}

// Walks an RLE stream from `data`; answers the bytes it uses, or -1 when a
// run leaves the picture or the data.
std::int64_t WalkRle(std::string_view data, std::int64_t width, std::int64_t height, bool rle4) {
  std::size_t p = 0;
  std::int64_t x = 0, y = 0;
  while (p + 2 <= data.size()) {
    auto count = static_cast<std::uint8_t>(data[p]);
    auto code = static_cast<std::uint8_t>(data[p + 1]);
    p += 2;
    if (count > 0) {  // a run of one value
      if (y >= height || x + count > width) return -1;
      x += count;
      continue;
    }
    if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of picture
      return static_cast<std::int64_t>(p);
    } else if (code == 2) {  // move right and up
      if (p + 2 > data.size()) return -1;
      x += static_cast<std::uint8_t>(data[p]);
      y += static_cast<std::uint8_t>(data[p + 1]);
      p += 2;
      if (x > width || y > height) return -1;
    } else {  // `code` literal pixels, padded to a 16-bit boundary
      std::size_t bytes = rle4 ? (code + 1u) / 2u : code;
      bytes = (bytes + 1u) & ~std::size_t{1};
      if (y >= height || x + code > width || p + bytes > data.size()) return -1;
      x += code;
      p += bytes;
    }
  }
  // The data ends without an end mark: the platform stops where it ends.
  return static_cast<std::int64_t>(p);
}

}  // namespace

BmpProblem ReadBmp(std::string_view file, BmpImage* image) {
  Header h;
  if (BmpProblem p = ReadHeader(file, &h); p != BmpProblem::None) return p;
  if (h.planes != 1) return BmpProblem::BadPlanes;
  if (h.width <= 0 || h.height == 0 || h.height == INT_MIN) return BmpProblem::BadDimensions;
  const bool topDown = h.height < 0;
  const std::int64_t height = topDown ? -h.height : h.height;
  if (h.width > kBmpMaxSide || height > kBmpMaxSide || h.width * height > kBmpMaxPixels)
    return BmpProblem::TooLarge;
  if (!FormatAccepted(h, topDown)) return BmpProblem::UnsupportedFormat;

  const std::size_t tableAt = kFileHeaderSize + h.size;
  const std::size_t paletteSlots = h.bitCount <= 8 ? (std::size_t{1} << h.bitCount) : 0;
  if (paletteSlots && h.clrUsed > paletteSlots) return BmpProblem::BadPalette;
  const std::size_t colours = (paletteSlots && h.clrUsed != 0) ? h.clrUsed : paletteSlots;
  const std::size_t entrySize = h.core ? 3 : 4;
  // The masks follow a 40-byte header; longer headers carry them inside.
  const bool masksAfterHeader = h.compression == kBitFields && h.size == kInfoHeaderSize;
  const std::size_t tableBytes = colours * entrySize + (masksAfterHeader ? 12 : 0);
  if (tableAt + tableBytes > file.size()) return BmpProblem::PaletteOutside;

  const std::size_t pixelOffset = U32(file, 10);
  if (pixelOffset < tableAt || pixelOffset >= file.size()) return BmpProblem::PixelsOutside;
  std::size_t pixelSize = 0;
  if (h.compression == kRle8 || h.compression == kRle4) {
    std::int64_t used = WalkRle(file.substr(pixelOffset), h.width, height, h.compression == kRle4);
    if (used < 0) return BmpProblem::BadRle;
    pixelSize = static_cast<std::size_t>(used);
  } else {
    const std::int64_t stride = (h.width * h.bitCount + 31) / 32 * 4;
    const std::int64_t need = stride * height;
    if (need > static_cast<std::int64_t>(file.size() - pixelOffset)) return BmpProblem::PixelsOutside;
    pixelSize = static_cast<std::size_t>(need);
  }

  // The description the platform gets: a plain header, then a full colour
  // table (missing entries black, so no pixel can index past it) or masks.
  std::vector<std::uint8_t> info(kInfoHeaderSize + (paletteSlots ? paletteSlots * 4 : 0) +
                                     (h.compression == kBitFields ? 12 : 0),
                                 0);
  Put32(info, 0, kInfoHeaderSize);
  Put32(info, 4, static_cast<std::uint32_t>(h.width));
  Put32(info, 8, static_cast<std::uint32_t>(static_cast<std::int32_t>(topDown ? -height : height)));
  info[12] = 1;
  info[14] = static_cast<std::uint8_t>(h.bitCount);
  Put32(info, 16, h.compression);
  Put32(info, 20, (h.compression == kRle8 || h.compression == kRle4) ? static_cast<std::uint32_t>(pixelSize) : 0);
  Put32(info, 32, static_cast<std::uint32_t>(paletteSlots));
  if (h.compression == kBitFields) {
    const std::size_t masksAt = masksAfterHeader ? tableAt : kFileHeaderSize + kInfoHeaderSize;
    for (int i = 0; i < 12; ++i) info[kInfoHeaderSize + i] = static_cast<std::uint8_t>(file[masksAt + i]);
  }
  for (std::size_t i = 0; i < colours; ++i) {
    for (std::size_t c = 0; c < 3; ++c)
      info[kInfoHeaderSize + i * 4 + c] = static_cast<std::uint8_t>(file[tableAt + i * entrySize + c]);
  }

  image->width = static_cast<int>(h.width);
  image->height = static_cast<int>(height);
  image->topDown = topDown;
  image->bitCount = static_cast<int>(h.bitCount);
  image->info = std::move(info);
  image->pixelOffset = pixelOffset;
  image->pixelSize = pixelSize;
  return BmpProblem::None;
}

const char* DescribeBmpProblem(BmpProblem problem) {
  switch (problem) {
    case BmpProblem::None: return "a readable bitmap";
    case BmpProblem::TooShort: return "shorter than its headers";
    case BmpProblem::NotBitmap: return "not a bitmap file";
    case BmpProblem::UnsupportedHeader: return "an unsupported header";
    case BmpProblem::BadDimensions: return "an impossible width or height";
    case BmpProblem::TooLarge: return "too large a picture";
    case BmpProblem::BadPlanes: return "a plane count other than 1";
    case BmpProblem::UnsupportedFormat: return "an unsupported pixel format";
    case BmpProblem::BadPalette: return "more colours than its pixels can use";
    case BmpProblem::PaletteOutside: return "a colour table past the end of the file";
    case BmpProblem::PixelsOutside: return "pixels outside the file";
    case BmpProblem::BadRle: return "compressed pixels that leave the picture";
  }
  return "an unknown problem";
}

}  // namespace logic
