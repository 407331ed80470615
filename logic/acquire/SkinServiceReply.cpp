#include "logic/acquire/SkinServiceReply.h"

#include "logic/userform/UserDetailsRequest.h"

namespace logic {

std::string SkinServicePath(SkinKind kind, std::string_view userId) {
  std::string path = kind == SkinKind::Week ? "/mw/getskin.asp?type=week&uid=" : "/mw/getskin.asp?type=popular&uid=";
  return path + QueryValue(userId);
}

SkinServiceAnswer ParseSkinServiceReply(std::string_view reply) {
  SkinServiceAnswer answer;
  const std::size_t dollar = reply.find('$');
  if (dollar == std::string_view::npos) {
    answer.shownName = std::string(reply.substr(0, reply.empty() ? 0 : reply.size() - 1));
    return answer;  // no first field: an empty address
  }
  answer.address = std::string(reply.substr(0, dollar));
  answer.unknownUser = answer.address == "no";
  std::string_view rest = reply.substr(dollar + 1);
  if (!rest.empty()) rest.remove_suffix(1);
  answer.shownName = std::string(rest);
  return answer;
}

}  // namespace logic
