#include <gtest/gtest.h>

#include "logic/text/Numbers.h"
#include "logic/web/ProbeRules.h"
#include "logic/web/ServerAddress.h"

namespace {

using logic::ServerAddress;

TEST(ServerAddressTest, HostOrHostAndPort) {
  const ServerAddress fallback{"www.mantlework.example", 80};
  struct Case {
    const char* text;
    ServerAddress expected;
  } cases[] = {
      {"127.0.0.1:8080", {"127.0.0.1", 8080}},
      {"skins.example", {"skins.example", 80}},
      {"  host-1.example:65535 ", {"host-1.example", 65535}},
      {"", fallback},
      {"host:", fallback},
      {"host:0", fallback},
      {"host:65536", fallback},
      {"host:80x", fallback},
      {":80", fallback},
      {"evil.example/path", fallback},
      {"user@host", fallback},
      {"host:80:90", fallback},
  };
  for (const auto& c : cases) EXPECT_EQ(logic::ParseServerAddress(c.text, fallback), c.expected) << c.text;
}

TEST(ProbeRulesTest, ModeIsTheExactFirstCharacter) {
  EXPECT_EQ(logic::ProbeModeOf("O"), logic::ProbeMode::Off);
  EXPECT_EQ(logic::ProbeModeOf("Off"), logic::ProbeMode::Off);
  EXPECT_EQ(logic::ProbeModeOf("L"), logic::ProbeMode::AlwaysOn);
  for (const char* detect : {"M", "0", "o", "l", ""}) EXPECT_EQ(logic::ProbeModeOf(detect), logic::ProbeMode::Detect);
}

TEST(ProbeRulesTest, ConnectedStateFlags) {
  const unsigned modem = 1, lan = 2, proxy = 4;
  struct Case {
    bool ok;
    unsigned flags;
    bool config, userForm;
  } cases[] = {
      {false, lan, false, false}, {true, lan, true, true},      {true, modem, true, true},
      {true, proxy, false, true}, {true, 0, false, false},      {true, lan | proxy, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(logic::ConnectedFromState(c.ok, c.flags, false), c.config) << c.flags;
    EXPECT_EQ(logic::ConnectedFromState(c.ok, c.flags, true), c.userForm) << c.flags;
  }
}

TEST(NumbersTest, LeadingDecimalConversion) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"42", 42}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-7", -7}, {" \t5", 5}, {"+3", 3},
               {"-", 0}, {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1},
               {"-99999999999999999999", -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(logic::LeadingInt(c.text), c.expected) << c.text;
}

}  // namespace
