#include "logic/userform/UserDetailsRequest.h"

namespace logic {
namespace {

bool MustEncode(unsigned char c) {
  return c < 0x20 || c == 0x7F || c > 0x7F || c == '&' || c == '=' || c == '#' || c == '+' || c == '?';
}

void AppendField(std::string& path, const char* name, std::string_view value) {
  path += name;
  path += QueryValue(value);
}

}  // namespace

std::string QueryValue(std::string_view value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '%' || c == '$') {
      out.push_back('_');
    } else if (MustEncode(c)) {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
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
