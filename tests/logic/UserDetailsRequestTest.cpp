// The user details request: path building, value encoding, the stored-copy
// limit, the reply's user id and the system text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "logic/userform/SystemText.h"
#include "logic/userform/UserDetailsReply.h"
#include "logic/userform/UserDetailsRequest.h"
#include "logic/web/RequestTarget.h"

namespace {

using logic::UserDetails;

UserDetails JoSmith() {
  UserDetails d;
  d.firstName = "Jo";
  d.lastName = "Smith";
  d.zip = "1";
  d.email = "E";
  d.country = "United States";
  d.sex = "Male";
  d.newsletter = true;
  d.notifyUpdates = true;
  d.system = "98";
  return d;
}

TEST(UserDetailsRequestTest, OrdinaryValuesGiveTheServicesExactPath) {
  EXPECT_EQ(logic::BuildUserDetailsPath(JoSmith()),
            "/mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=E&country=United_States&sex=Male&age="
            "&ml=1&update=1&ver=200R&os=98");

  UserDetails d = JoSmith();
  d.newsletter = false;
  d.notifyUpdates = false;
  d.age = "37";
  d.system = "";
  d.email = "jo.smith@mail.example";
  d.country = "Other Country in Asia";
  d.sex = "Rather Not Say";
  EXPECT_EQ(logic::BuildUserDetailsPath(d),
            "/mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=jo.smith@mail.example"
            "&country=Other_Country_in_Asia&sex=Rather_Not_Say&age=37&ml=0&update=0&ver=200R&os=");
}

TEST(UserDetailsRequestTest, ValuesAreReplacedThenEncoded) {
  struct Case {
    std::string value;
    std::string sent;
  } cases[] = {
      {"", ""},
      {"Mary Ann", "Mary_Ann"},
      {"100%", "100_"},
      {"$5", "_5"},
      {"%41", "_41"},  // never decoded by the server as "A"
      {"a&b", "a%26b"},
      {"x=y", "x%3Dy"},
      {"#1", "%231"},
      {"a+b", "a%2Bb"},
      {"why?", "why%3F"},
      {"Zo\xEB", "Zo%EB"},         // system code page bytes above 127
      {"M\xFC" "ller", "M%FCller"},
      {"tab\there", "tab%09here"},
      {"line\r\nbreak", "line%0D%0Abreak"},
      {"del\x7F", "del%7F"},
      {"O'Brien-Smith", "O'Brien-Smith"},
      {"jo@mail.example", "jo@mail.example"},
      {"a/b.c_d~(e)", "a/b.c_d~(e)"},
      {"& $=%", "%26__%3D_"},
      // What a request line cannot carry: the server would otherwise see
      // other bytes than the stored copy holds ("\\" turned into "/").
      {"C:\\dir", "C:%5Cdir"},
      {"\"<>^`{|}", "%22%3C%3E%5E%60%7B%7C%7D"},
  };
  for (const auto& c : cases) EXPECT_EQ(logic::QueryValue(c.value), c.sent) << c.value;
}

TEST(UserDetailsRequestTest, AValueNeverAddsOrSplitsAField) {
  UserDetails d = JoSmith();
  d.firstName = "Jo&lname=Evil#frag";
  d.age = "1?x=2+3";
  std::string path = logic::BuildUserDetailsPath(d);
  EXPECT_EQ(path,
            "/mw/mwreg.asp?fname=Jo%26lname%3DEvil%23frag&lname=Smith&zip=1&email=E&country=United_States"
            "&sex=Male&age=1%3Fx%3D2%2B3&ml=1&update=1&ver=200R&os=98");
  std::string query = path.substr(path.find('?') + 1);
  EXPECT_EQ(std::count(query.begin(), query.end(), '&'), 10);
  EXPECT_EQ(std::count(query.begin(), query.end(), '='), 11);
  EXPECT_EQ(path.find('#'), std::string::npos);
}

TEST(UserDetailsRequestTest, TheStoredCopyHoldsPathsUpTo1023Bytes) {
  UserDetails d = JoSmith();
  std::string base = logic::BuildUserDetailsPath(d);
  d.firstName = "Jo" + std::string(1023 - base.size(), 'o');
  std::string longest = logic::BuildUserDetailsPath(d);
  ASSERT_EQ(longest.size(), 1023u);
  EXPECT_TRUE(logic::FitsStoredCopy(longest));
  d.firstName += "o";
  EXPECT_FALSE(logic::FitsStoredCopy(logic::BuildUserDetailsPath(d)));
  // Encoding triples a byte: what counts is the path as it is stored.
  d.firstName = std::string(341, '&');
  EXPECT_FALSE(logic::FitsStoredCopy(logic::BuildUserDetailsPath(d)));
}

TEST(UserDetailsReplyTest, TheUserIdIsThePlainTokenBeforeTheFirstDollar) {
  struct Case {
    std::string reply;
    std::optional<std::string> id;
  } cases[] = {
      {"42$", "42"}, {"42", ""}, {"", ""}, {"$", ""}, {"42$77$", "42"}, {"A7-x$\r\n", "A7-x"},
      {"~!#%$", "~!#%"},
      // Not a token the service hands out: the stored id must stay.
      {"\r\n99$", std::nullopt}, {"9 9$", std::nullopt}, {std::string("9\0" "9$", 4), std::nullopt},
      {"99\t$", std::nullopt}, {"9\x7F$", std::nullopt}, {"id\xE9$", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(logic::UserIdFromReply(c.reply), c.id) << c.reply;
}

TEST(SystemTextTest, NamesTheSystemFamily) {
  struct Case {
    unsigned platform, major, minor;
    std::string text;
  } cases[] = {
      {logic::kPlatformWindows9x, 4, 0, "95"},  {logic::kPlatformWindows9x, 4, 10, "98"},
      {logic::kPlatformWindows9x, 4, 90, "98"},  // Me
      {logic::kPlatformNt, 4, 0, "NT4"},         {logic::kPlatformNt, 5, 0, "2000"},
      {logic::kPlatformNt, 5, 1, "2000"},        {logic::kPlatformNt, 6, 2, "2000"},
      {logic::kPlatformNt, 10, 0, "2000"},       {logic::kPlatformNt, 3, 51, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(logic::SystemText(c.platform, c.major, c.minor), c.text) << c.platform << " " << c.major << "." << c.minor;
}

}  // namespace

TEST(RequestTargetTest, EncodesExactlyWhatARequestLineCannotCarry) {
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    const bool plain = c > 0x20 && c < 0x7F && std::string("\"#<>\\^`{|}").find(static_cast<char>(c)) == std::string::npos;
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    EXPECT_EQ(logic::EncodeRequestTarget(one), plain ? one : std::string(hex)) << c;
  }
  // An encoded path passes unchanged, so a stored copy is sent as it stands.
  EXPECT_EQ(logic::EncodeRequestTarget("/mw/mwreg.asp?fname=Mary_Ann%26x&os=98"), "/mw/mwreg.asp?fname=Mary_Ann%26x&os=98");
}
