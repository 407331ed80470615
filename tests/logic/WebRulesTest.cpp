#include <gtest/gtest.h>

#include "logic/text/Numbers.h"
#include "logic/web/ProbeRules.h"
#include "logic/web/ProxyRule.h"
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

TEST(ProxyRuleTest, ProxyForAHost) {
  const ServerAddress direct{"", 0};  // stands for "no proxy"
  struct Case {
    bool enabled;
    const char* server;
    const char* bypass;
    const char* host;
    ServerAddress expected;
  } cases[] = {
      {true, "proxy.corp:8080", "", "www.mantlework.example", {"proxy.corp", 8080}},
      {true, "proxy.corp", "", "www.mantlework.example", {"proxy.corp", 80}},
      {true, "http://proxy.corp:3128/", "", "www.mantlework.example", {"proxy.corp", 3128}},
      {false, "proxy.corp:8080", "", "www.mantlework.example", direct},
      {true, "", "", "www.mantlework.example", direct},
      // A per-protocol list: only its HTTP entry serves plain HTTP.
      {true, "ftp=f.corp:21;http=h.corp:8080;https=s.corp:8443", "", "a.example", {"h.corp", 8080}},
      {true, "HTTP=h.corp:81", "", "a.example", {"h.corp", 81}},
      {true, "https=s.corp:8443;socks=k.corp:1080", "", "a.example", direct},
      // A damaged setting sends nothing somewhere odd: the request goes direct.
      {true, "proxy.corp:99999", "", "a.example", direct},
      {true, "user@proxy.corp:80", "", "a.example", direct},
      // Bypass patterns, without case, with "*" anywhere, a scheme or a port.
      {true, "p:1", "*.mantlework.example", "www.mantlework.example", direct},
      {true, "p:1", "*.MANTLEWORK.example", "www.mantlework.example", direct},
      {true, "p:1", "*.mantlework.example", "mantlework.example", {"p", 1}},
      {true, "p:1", "other.example; www.*.example", "www.mantlework.example", direct},
      {true, "p:1", "http://www.mantlework.example:80", "www.mantlework.example", direct},
      {true, "p:1", "www.mantlework", "www.mantlework.example", {"p", 1}},
      {true, "p:1", "<local>", "intranet", direct},
      {true, "p:1", "<local>", "www.mantlework.example", {"p", 1}},
      // Loopback is always direct, unless the list asks otherwise.
      {true, "p:1", "", "127.0.0.1", direct},
      {true, "p:1", "", "LocalHost", direct},
      {true, "p:1", "<-loopback>", "127.0.0.1", {"p", 1}},
      {true, "p:1", "<-loopback>;127.*", "127.0.0.1", direct},
  };
  for (const auto& c : cases) {
    const auto proxy = logic::ProxyFor({c.enabled, c.server, c.bypass}, c.host);
    EXPECT_EQ(proxy.value_or(direct), c.expected) << c.server << " | " << c.bypass << " | " << c.host;
  }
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
