// The request path of the user details service: the form's fields as the
// query of "/mw/mwreg.asp". The service's exact path for ordinary values is
//   /mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=E&country=United_States
//   &sex=Male&age=&ml=1&update=1&ver=200R&os=98   (one line)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace logic {

struct UserDetails {
  std::string firstName;
  std::string lastName;
  std::string zip;
  std::string email;
  std::string country;  // the text of the chosen list item
  std::string sex;      // the text of the chosen list item
  std::string age;
  bool newsletter = false;
  bool notifyUpdates = false;
  std::string system;   // "NT4", "2000", "95", "98" or empty (SystemText)
};

// One value as it goes into the query. Blanks, "%" and "$" become "_" (the
// service has always received them so); then every byte that could end or
// split a field, or that a query cannot carry as is, is percent-encoded:
// "&", "=", "+", "?" and every byte of logic::TargetCannotCarry ("\" among
// them). A value therefore never adds or splits a field, what is stored is
// exactly what is sent, and ordinary names pass unchanged.
std::string QueryValue(std::string_view value);

// The whole path, fields in the service's order.
std::string BuildUserDetailsPath(const UserDetails& details);

// The stored copy of the path ("Registered3") is read back at every start
// with a buffer of this many bytes, terminator included.
constexpr std::size_t kStoredCopyBuffer = 1024;
// Whether `path` comes back whole from the stored copy; a longer one would
// read as missing, so it is refused before anything is stored or sent.
bool FitsStoredCopy(std::string_view path);

}  // namespace logic
