// The skin service: the request path of a featured skin and the reply. A
// reply is a text of fields, each ended by "$": "no" when the service does
// not know the user, else the archive's address (host and path, no scheme)
// and the skin's display name.
#pragma once

#include <string>
#include <string_view>

namespace logic {

// 1 the skin of the week, 2 the most popular skin.
enum class SkinKind { Week = 1, Popular = 2 };

// "/mw/getskin.asp?type=week&uid=<id>" or "...type=popular&uid=<id>". The id
// is encoded like the values of the user details request, so a stored id can
// never add or split a field of the query.
std::string SkinServicePath(SkinKind kind, std::string_view userId);

struct SkinServiceAnswer {
  bool unknownUser = false;  // the first field is exactly "no"
  std::string address;       // the first field (may be empty)
  std::string shownName;     // what the dialog shows after its label prefix
};

// The reply's bytes as received. The shown name is the reply from after its
// first "$" to its end, less the last character (a reply without "$" is
// shown whole, less its last character): with "address$Glass$" it is
// "Glass".
SkinServiceAnswer ParseSkinServiceReply(std::string_view reply);

}  // namespace logic
