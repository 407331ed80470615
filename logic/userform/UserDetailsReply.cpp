#include "logic/userform/UserDetailsReply.h"

namespace logic {

std::string UserIdFromReply(std::string_view reply) {
  std::size_t dollar = reply.find('$');
  return dollar == std::string_view::npos ? std::string() : std::string(reply.substr(0, dollar));
}

}  // namespace logic
