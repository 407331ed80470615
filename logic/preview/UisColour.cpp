#include "logic/preview/UisColour.h"

namespace logic {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The decimal number at the start of `text` (leading blanks skipped, digits
// up to the first other character), taken modulo 256 as it is read, so no
// length of digits can overflow.
int LeadingByte(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = (value * 10 + (text[i] - '0')) % 256;
  return value;
}

}  // namespace

std::optional<Rgb8> ParseUisColour(std::string_view value) {
  if (value.empty()) return std::nullopt;
  Rgb8 colour;
  colour.red = LeadingByte(value);
  // Green from the first space on (the whole value when there is none).
  const std::size_t space = value.find(' ');
  const std::string_view rest = space == std::string_view::npos ? value : value.substr(space);
  colour.green = LeadingByte(rest);
  // Blue after the next space past rest's first character, or from rest's
  // second character when there is none.
  const std::string_view tail = rest.substr(1);
  const std::size_t next = tail.find(' ');
  colour.blue = LeadingByte(next == std::string_view::npos ? tail : tail.substr(next + 1));
  return colour;
}

}  // namespace logic
