// A colour of a skin description's "Colours" section: three decimal numbers
// (red, green, blue) separated by single spaces, as in "192 192 192".
// Values written otherwise are read the tolerant way the preview has always
// read them: "255" gives (255, 255, 55) and "10 20" gives (10, 20, 20).
#pragma once

#include <optional>
#include <string_view>

namespace logic {

struct Rgb8 {
  int red = 0, green = 0, blue = 0;  // each 0..255
  bool operator==(const Rgb8& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// Nothing for an empty value (the caller then uses a system colour).
std::optional<Rgb8> ParseUisColour(std::string_view value);

}  // namespace logic
