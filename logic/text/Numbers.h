// Number conversions with the rules of the settings and profile files.
#pragma once

#include <string_view>

namespace logic {

// The usual leading-decimal conversion: leading blanks skipped, an optional
// sign, then digits up to the first other character. No digits gives 0; a
// number beyond the int range is clamped to it.
int LeadingInt(std::string_view text);

}  // namespace logic
