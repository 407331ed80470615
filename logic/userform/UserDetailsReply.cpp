#include "logic/userform/UserDetailsReply.h"

#include <algorithm>

namespace logic {

std::optional<std::string> UserIdFromReply(std::string_view reply) {
  std::size_t dollar = reply.find('$');
  if (dollar == std::string_view::npos) return std::string();
  std::string_view id = reply.substr(0, dollar);
  const bool plain = std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
  if (!plain) return std::nullopt;
  return std::string(id);
}

}  // namespace logic
