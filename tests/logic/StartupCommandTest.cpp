#include <gtest/gtest.h>

#include "logic/options/StartupCommand.h"

namespace {

TEST(StartupCommand, QuotesTheLoaderPathOnlyWhenItHoldsBlanks) {
  struct Case {
    const char* installDir;
    const char* command;
  } cases[] = {
      {"C:\\Mantlework", "C:\\Mantlework\\mwload.exe auto"},
      {"C:\\Program Files\\Mantlework", "\"C:\\Program Files\\Mantlework\\mwload.exe\" auto"},
      {"D:\\Tools\tMW", "\"D:\\Tools\tMW\\mwload.exe\" auto"},
      {"\\\\server\\share\\My Skins", "\"\\\\server\\share\\My Skins\\mwload.exe\" auto"},
      // No install directory named: the bare loader name, as always.
      {"", "\\mwload.exe auto"},
  };
  for (const Case& c : cases) EXPECT_EQ(logic::StartupCommandLine(c.installDir), c.command) << c.installDir;
}

TEST(StartupCommand, RefusesAPathThatCannotBeQuoted) {
  for (const char* dir : {"C:\\My\"Skins", "\"", "C:\\a b\" && evil.exe \""})
    EXPECT_EQ(logic::StartupCommandLine(dir), std::nullopt) << dir;
}

TEST(StartupCommand, AValueOfMoreThanEightCharactersStartsAtLogon) {
  struct Case {
    const char* value;
    bool starts;
  } cases[] = {
      {"", false},
      {"auto", false},
      {"12345678", false},
      {"123456789", true},
      {"C:\\MW\\mwload.exe auto", true},
      {"\"C:\\Program Files\\Mantlework\\mwload.exe\" auto", true},
  };
  for (const Case& c : cases) EXPECT_EQ(logic::StartsAtLogon(c.value), c.starts) << c.value;
}

}  // namespace
