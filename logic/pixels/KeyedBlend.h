// The keyed constant-alpha blend of the skin pictures: a source pixel of the
// key colour (magenta) leaves the destination alone; every other pixel is
// laid over the destination with one constant alpha, rounding downward.
// Pixels are 32-bit device-independent pixels: bytes blue, green, red and a
// fourth byte that is never changed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace logic {

// The blend flags word, laid out like a blend-function record: byte 0 the
// operation (always 0, source over), byte 2 the constant alpha.
constexpr std::uint32_t BlendFlags(int alpha) { return static_cast<std::uint32_t>(alpha & 0xFF) << 16; }
constexpr int BlendAlpha(std::uint32_t flags) { return static_cast<int>((flags >> 16) & 0xFF); }

// One channel: ((s - d) * a + 256 * d) >> 8, which never leaves 0..255.
constexpr std::uint8_t BlendChannel(int source, int destination, int alpha) {
  return static_cast<std::uint8_t>(((source - destination) * alpha + 256 * destination) >> 8);
}

constexpr bool IsKeyPixel(const std::uint8_t* bgrx) {
  return bgrx[0] == 255 && bgrx[1] == 0 && bgrx[2] == 255;
}

// Blends `count` source pixels onto as many destination pixels, in step.
void BlendKeyedPixels(std::uint8_t* destination, const std::uint8_t* source, std::size_t count, int alpha);

}  // namespace logic
