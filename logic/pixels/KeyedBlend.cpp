#include "logic/pixels/KeyedBlend.h"

namespace logic {

void BlendKeyedPixels(std::uint8_t* destination, const std::uint8_t* source, std::size_t count, int alpha) {
  for (std::size_t k = 0; k < count; ++k, source += 4, destination += 4) {
    if (IsKeyPixel(source)) continue;
    for (int c = 0; c < 3; ++c) destination[c] = BlendChannel(source[c], destination[c], alpha);
  }
}

}  // namespace logic
