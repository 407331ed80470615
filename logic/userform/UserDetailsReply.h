// The user details service's reply: fields each ended by "$"; the first is
// the user id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace logic {

// The text before the first "$"; empty when the reply holds no "$" (readers
// of the stored id treat empty as missing). Nothing when that text is not a
// plain token of printable characters (no blank, no control byte, no NUL,
// nothing above 126): such a reply did not come from the service, and the
// stored id must not be replaced by it.
std::optional<std::string> UserIdFromReply(std::string_view reply);

}  // namespace logic
