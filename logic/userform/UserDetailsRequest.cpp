#include "logic/userform/UserDetailsRequest.h"

#include "logic/web/RequestTarget.h"

namespace logic {
namespace {

// What would split a field, and what the request line cannot carry.
bool MustEncode(unsigned char c) { return c == '&' || c == '=' || c == '+' || c == '?' || TargetCannotCarry(c); }

void AppendField(std::string& path, const char* name, std::string_view value) {
  path += name;
  path += QueryValue(value);
}

}  // namespace

std::string QueryValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '%' || c == '$') {
      out.push_back('_');
    } else if (MustEncode(c)) {
      AppendPercentEncoded(out, c);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string BuildUserDetailsPath(const UserDetails& d) {
  std::string path = "/mw/mwreg.asp?";
  AppendField(path, "fname=", d.firstName);
  AppendField(path, "&lname=", d.lastName);
  AppendField(path, "&zip=", d.zip);
  AppendField(path, "&email=", d.email);
  AppendField(path, "&country=", d.country);
  AppendField(path, "&sex=", d.sex);
  AppendField(path, "&age=", d.age);
  path += d.newsletter ? "&ml=1" : "&ml=0";
  path += d.notifyUpdates ? "&update=1" : "&update=0";
  path += "&ver=200R";
  AppendField(path, "&os=", d.system);
  return path;
}

bool FitsStoredCopy(std::string_view path) { return path.size() < kStoredCopyBuffer; }

}  // namespace logic
