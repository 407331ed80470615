// libFuzzer target: the bitmap header reader never reads outside its input,
// and what it accepts lies wholly inside the file.
// seeds: ../shared/corpus/bmp/g ../shared/corpus/bmp/q ../shared/corpus/bmp/b
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logic/bmp/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view file(reinterpret_cast<const char*>(data), size);
  logic::BmpImage image;
  if (logic::ReadBmp(file, &image) != logic::BmpProblem::None) return 0;
  const std::size_t table = image.bitCount <= 8 ? (std::size_t{1} << image.bitCount) * 4 : 0;
  if (image.pixelOffset + image.pixelSize > size || image.width <= 0 || image.height <= 0 ||
      image.width > logic::kBmpMaxSide || image.height > logic::kBmpMaxSide ||
      (image.info.size() != 40 + table && image.info.size() != 52))
    std::abort();
  return 0;
}
