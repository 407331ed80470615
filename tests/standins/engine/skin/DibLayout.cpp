#include "DibLayout.h"

namespace skin {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitFields = 3;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::int32_t I32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

bool KnownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBitCount(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

std::optional<DibLayout> ReadDibLayout(const std::uint8_t* data, std::size_t size) {
  if (!data || size < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const std::uint64_t offBits = U32(data + 10);
  const std::uint32_t headerSize = U32(data + 14);
  if (!KnownInfoHeaderSize(headerSize) || kFileHeaderSize + headerSize > size) return std::nullopt;

  const std::uint8_t* info = data + kFileHeaderSize;
  DibLayout dib;
  dib.width = I32(info + 4);
  dib.height = I32(info + 8);
  dib.bitCount = U16(info + 14);
  const std::uint32_t compression = U32(info + 16);
  const std::uint32_t colorsUsed = U32(info + 32);
  if (U16(info + 12) != 1 || !KnownBitCount(dib.bitCount)) return std::nullopt;
  // Compare as 64-bit so INT_MIN and friends cannot overflow on negation.
  const std::int64_t rows = dib.height < 0 ? -static_cast<std::int64_t>(dib.height) : dib.height;
  if (dib.width <= 0 || dib.width > kMaxDibSide || rows == 0 || rows > kMaxDibSide) return std::nullopt;
  if (static_cast<std::uint64_t>(dib.width) * static_cast<std::uint64_t>(rows) > kMaxDibPixels)
    return std::nullopt;

  std::uint64_t tableOffset = kFileHeaderSize + headerSize;
  if (compression == kCompressionBitFields) {
    if (dib.bitCount != 16 && dib.bitCount != 32) return std::nullopt;
    // A plain BITMAPINFOHEADER is followed by the masks; later versions hold them.
    const std::uint64_t maskOffset = kFileHeaderSize + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) tableOffset += 12;
    if (tableOffset > size) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
      dib.masks[i] = U32(data + maskOffset + 4 * i);
      if (dib.masks[i] == 0) return std::nullopt;
    }
    dib.bitFields = true;
  } else if (compression != kCompressionRgb) {
    return std::nullopt;
  }

  std::uint64_t tableEnd = tableOffset;
  if (dib.bitCount <= 8) {
    const std::uint32_t maxEntries = 1u << dib.bitCount;
    dib.paletteEntries = (colorsUsed == 0 || colorsUsed > maxEntries) ? maxEntries : colorsUsed;
    dib.paletteOffset = static_cast<std::size_t>(tableOffset);
    tableEnd += 4ull * dib.paletteEntries;
  }
  if (tableEnd > size || offBits < tableEnd) return std::nullopt;

  const std::uint64_t stride = (static_cast<std::uint64_t>(dib.width) * dib.bitCount + 31) / 32 * 4;
  const std::uint64_t bitsSize = stride * static_cast<std::uint64_t>(rows);
  if (offBits > size || bitsSize > size - offBits) return std::nullopt;
  dib.bitsOffset = static_cast<std::size_t>(offBits);
  dib.bitsSize = static_cast<std::size_t>(bitsSize);
  return dib;
}

}  // namespace skin
