#include "logic/shell/IconThemeCommand.h"

#include <gtest/gtest.h>

namespace {

TEST(IconThemeCommand, QuotesTheProgramAndTheThemePath) {
  struct Case {
    const char* program;
    const char* install;
    const char* theme;
    const char* expected;
  } cases[] = {
      {"C:\\Glyphkit\\gk.exe", "C:\\MW", "Aqua\\aqua.gkt", "\"C:\\Glyphkit\\gk.exe\" /a \"C:\\MW\\Aqua\\aqua.gkt\""},
      {"C:\\Program Files\\Glyph kit\\gk.exe", "C:\\Mantle work", "Blue Sky\\theme one.gkt",
       "\"C:\\Program Files\\Glyph kit\\gk.exe\" /a \"C:\\Mantle work\\Blue Sky\\theme one.gkt\""},
      {"\\\\server\\tools\\gk.exe", "Z:\\mw", "t", "\"\\\\server\\tools\\gk.exe\" /a \"Z:\\mw\\t\""},
      // Backslashes before the closing quote are doubled, so the quote closes.
      {"C:\\gk.exe", "C:\\MW", "Themes\\", "\"C:\\gk.exe\" /a \"C:\\MW\\Themes\\\\\""},
      {"C:\\gk.exe", "C:\\MW", "Themes\\\\", "\"C:\\gk.exe\" /a \"C:\\MW\\Themes\\\\\\\\\""},
      // Characters that mean something to a shell are plain text inside quotes.
      {"C:\\gk.exe", "C:\\MW", "a & b %PATH% ^|<>.gkt", "\"C:\\gk.exe\" /a \"C:\\MW\\a & b %PATH% ^|<>.gkt\""},
  };
  for (const auto& c : cases) {
    const auto line = logic::IconThemeCommandLine(c.program, c.install, c.theme);
    ASSERT_TRUE(line.has_value()) << c.theme;
    EXPECT_EQ(*line, c.expected);
  }
}

TEST(IconThemeCommand, RefusesValuesThatWouldBreakTheQuoting) {
  struct Case {
    const char* program;
    const char* install;
    const char* theme;
  } cases[] = {
      {"C:\\gk.exe", "C:\\MW", "x\" /uninstall /all \"y"},
      {"C:\\gk.exe", "C:\\MW", "theme\"" },
      {"C:\\gk.exe", "C:\\MW", "theme\r\n/evil"},
      {"C:\\gk.exe", "C:\\MW", "theme\n"},
      {"C:\\gk.exe", "C:\\MW", "\rtheme"},
      {"C:\\g\"k.exe", "C:\\MW", "theme"},
      {"C:\\gk.exe\n", "C:\\MW", "theme"},
      {"C:\\gk.exe", "C:\\M\"W", "theme"},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(logic::IconThemeCommandLine(c.program, c.install, c.theme).has_value())
        << c.program << " | " << c.install << " | " << c.theme;
}

TEST(IconThemeCommand, TheProgramMustBeNamedByItsFullPath) {
  for (const char* program : {"gk.exe", "tools\\gk.exe", ".\\gk.exe", "\\gk.exe", "C:gk.exe", "1:\\gk.exe", "",
                              "\\\\\\gk.exe"})
    EXPECT_FALSE(logic::IconThemeCommandLine(program, "C:\\MW", "theme").has_value()) << program;
  for (const char* program : {"C:\\gk.exe", "z:/tools/gk.exe", "\\\\host\\share\\gk.exe"})
    EXPECT_TRUE(logic::IsFullWindowsPath(program)) << program;
}

// Installers often record the program's path in quotation marks; one pair
// around the whole text comes off, and the path must still be a full one.
TEST(IconThemeCommand, OnePairOfQuotesAroundTheProgramPathComesOff) {
  struct Case {
    const char* recorded;
    const char* program;
  } cases[] = {
      {"\"C:\\Program Files\\Glyphkit\\gk.exe\"", "C:\\Program Files\\Glyphkit\\gk.exe"},
      {"C:\\gk.exe", "C:\\gk.exe"},
      {"\"\"C:\\gk.exe\"\"", "\"C:\\gk.exe\""},  // only one pair
      {"\"C:\\gk.exe", "\"C:\\gk.exe"},          // not a pair
      {"C:\\gk.exe\"", "C:\\gk.exe\""},
      {"\"\"", ""},
      {"\"", "\""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(logic::UnquoteProgramPath(c.recorded), c.program) << c.recorded;
  // Unquoted, a bare program name is still refused (it would be searched for).
  EXPECT_FALSE(logic::IconThemeCommandLine(logic::UnquoteProgramPath("\"gk.exe\""), "C:\\MW", "t").has_value());
  EXPECT_TRUE(logic::IconThemeCommandLine(logic::UnquoteProgramPath("\"C:\\gk.exe\""), "C:\\MW", "t").has_value());
}

TEST(IconThemeCommand, QuoteArgumentAlone) {
  EXPECT_EQ(logic::QuoteArgument(""), "\"\"");
  EXPECT_EQ(logic::QuoteArgument("a\\b c"), "\"a\\b c\"");
  EXPECT_EQ(logic::QuoteArgument("\\"), "\"\\\\\"");
  EXPECT_FALSE(logic::QuoteArgument("a\"b").has_value());
}

}  // namespace
