#include "logic/web/RequestTarget.h"

namespace logic {

bool TargetCannotCarry(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return true;
  switch (c) {
    case '"': case '#': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}':
      return true;
    default:
      return false;
  }
}

void AppendPercentEncoded(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[c >> 4]);
  out.push_back(kHex[c & 0x0F]);
}

std::string EncodeRequestTarget(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char ch : path) {
    auto c = static_cast<unsigned char>(ch);
    if (TargetCannotCarry(c))
      AppendPercentEncoded(out, c);
    else
      out.push_back(ch);
  }
  return out;
}

}  // namespace logic
