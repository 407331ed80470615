// libFuzzer target: a skin's colour value never makes the preview read
// outside the text, and every channel it gives is a byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logic/preview/UisColour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto colour = logic::ParseUisColour(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!colour) {
    if (size != 0) std::abort();
    return 0;
  }
  for (int channel : {colour->red, colour->green, colour->blue})
    if (channel < 0 || channel > 255) std::abort();
  return 0;
}
