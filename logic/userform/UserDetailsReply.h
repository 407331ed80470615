// The user details service's reply: fields each ended by "$"; the first is
// the user id.
#pragma once

#include <string>
#include <string_view>

namespace logic {

// The text before the first "$"; empty when the reply holds no "$" (readers
// of the stored id treat empty as missing).
std::string UserIdFromReply(std::string_view reply);

}  // namespace logic
