#include "logic/web/ServerAddress.h"

#include "logic/text/Ascii.h"

namespace logic {
namespace {

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.';
}

}  // namespace

ServerAddress ParseServerAddress(std::string_view text, const ServerAddress& fallback) {
  text = TrimBlanks(text);
  std::string_view host = text;
  int port = 80;
  auto colon = text.find(':');
  if (colon != std::string_view::npos) {
    host = text.substr(0, colon);
    std::string_view digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return fallback;
    port = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return fallback;
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return fallback;
  }
  if (host.empty()) return fallback;
  for (char c : host)
    if (!IsHostChar(c)) return fallback;
  return ServerAddress{std::string(host), port};
}

}  // namespace logic
