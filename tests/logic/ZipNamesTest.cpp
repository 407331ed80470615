// Member names: which are refused, which become which components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/zip/ZipNames.h"

namespace {

using logic::ZipNameProblem;

struct RefusedName {
  std::string name;
  ZipNameProblem problem;
};

class RefusedNames : public testing::TestWithParam<RefusedName> {};

TEST_P(RefusedNames, AreRefusedWithTheirReason) {
  logic::ZipPath path;
  EXPECT_EQ(logic::SplitZipName(GetParam().name, &path), GetParam().problem) << GetParam().name;
}

// Every way out of the target folder, and every name the file system would
// change or treat as something other than a file.
const RefusedName kRefused[] = {
    {"", ZipNameProblem::Empty},
    {"/etc/passwd", ZipNameProblem::Absolute},
    {"\\windows\\win.ini", ZipNameProblem::Absolute},
    {"\\\\server\\share\\x", ZipNameProblem::Absolute},
    {"//server/share/x", ZipNameProblem::Absolute},
    {"C:x.txt", ZipNameProblem::DriveOrStream},
    {"c:\\x.txt", ZipNameProblem::DriveOrStream},
    {"skin.uis:hidden", ZipNameProblem::DriveOrStream},
    {"../x", ZipNameProblem::DotComponent},
    {"..\\x", ZipNameProblem::DotComponent},
    {"a/../../x", ZipNameProblem::DotComponent},
    {"a\\..\\..\\x", ZipNameProblem::DotComponent},
    {"a/..", ZipNameProblem::DotComponent},
    {".", ZipNameProblem::Empty},
    {"./.", ZipNameProblem::Empty},
    {"a//b", ZipNameProblem::Empty},
    {"CON", ZipNameProblem::DeviceName},
    {"con.txt", ZipNameProblem::DeviceName},
    {"a/Nul.tar.gz", ZipNameProblem::DeviceName},
    {"prn", ZipNameProblem::DeviceName},
    {"AUX.uis", ZipNameProblem::DeviceName},
    {"com1", ZipNameProblem::DeviceName},
    {"COM9.bmp", ZipNameProblem::DeviceName},
    {"lpt1", ZipNameProblem::DeviceName},
    {"LPT9.x", ZipNameProblem::DeviceName},
    {"nul .txt", ZipNameProblem::DeviceName},
    {"conout$", ZipNameProblem::DeviceName},
    {"a.txt.", ZipNameProblem::TrailingDotOrBlank},
    {"a.txt ", ZipNameProblem::TrailingDotOrBlank},
    {"dir./a", ZipNameProblem::TrailingDotOrBlank},
    {"dir /a", ZipNameProblem::TrailingDotOrBlank},
    {"a\tb", ZipNameProblem::BadCharacter},
    {std::string("a\0b", 3), ZipNameProblem::BadCharacter},
    {"a\x7f", ZipNameProblem::BadCharacter},
    {"a*b", ZipNameProblem::BadCharacter},
    {"a?b", ZipNameProblem::BadCharacter},
    {"a|b", ZipNameProblem::BadCharacter},
    {"a<b>", ZipNameProblem::BadCharacter},
    {"a\"b", ZipNameProblem::BadCharacter},
    {"\xC3\x28", ZipNameProblem::BadEncoding},
    {"\xC0\xAE\xC0\xAE/x", ZipNameProblem::BadEncoding},  // an overlong ".."
    {"\xED\xA0\x80", ZipNameProblem::BadEncoding},        // a lone surrogate
};
INSTANTIATE_TEST_SUITE_P(Hostile, RefusedNames, testing::ValuesIn(kRefused));

TEST(ZipNames, SplitsOnBothSeparatorsAndMarksFolders) {
  struct Case {
    std::string name;
    std::vector<std::string> parts;
    bool folder;
  };
  const Case cases[] = {
      {"skin.uis", {"skin.uis"}, false},
      {"bitmaps/top.bmp", {"bitmaps", "top.bmp"}, false},
      {"bitmaps\\top.bmp", {"bitmaps", "top.bmp"}, false},
      {"a/b\\c", {"a", "b", "c"}, false},
      {"bitmaps/", {"bitmaps"}, true},
      {"bitmaps\\", {"bitmaps"}, true},
      {"./", {}, true},
      {"./bitmaps/./top.bmp", {"bitmaps", "top.bmp"}, false},
      {"COM10", {"COM10"}, false},
      {"CONSOLE.txt", {"CONSOLE.txt"}, false},
      {"..a", {"..a"}, false},
      {".hidden", {".hidden"}, false},
      {"\xD0\x9A\xD0\xBE\xD1\x82.uis", {"\xD0\x9A\xD0\xBE\xD1\x82.uis"}, false},
  };
  for (const Case& c : cases) {
    logic::ZipPath path;
    ASSERT_EQ(logic::SplitZipName(c.name, &path), ZipNameProblem::None) << c.name;
    EXPECT_EQ(path.parts, c.parts) << c.name;
    EXPECT_EQ(path.folder, c.folder) << c.name;
  }
}

TEST(ZipNames, OemNamesAndCaseKeys) {
  // 0x8E and 0x84 are A and a with diaeresis in code page 437.
  EXPECT_EQ(logic::Cp437ToUtf8("\x8E.uis"), "\xC3\x84.uis");
  EXPECT_EQ(logic::Cp437ToUtf8("plain"), "plain");
  EXPECT_EQ(logic::CaseFoldKey(logic::Cp437ToUtf8("\x8E")), logic::CaseFoldKey(logic::Cp437ToUtf8("\x84")));
  EXPECT_EQ(logic::CaseFoldKey("Skin/TOP.bmp"), logic::CaseFoldKey("skin/top.BMP"));
  EXPECT_EQ(logic::CaseFoldKey("\xD0\x9A"), logic::CaseFoldKey("\xD0\xBA"));  // Cyrillic Ka
  EXPECT_NE(logic::CaseFoldKey("a"), logic::CaseFoldKey("b"));
  EXPECT_EQ(logic::Utf16Length("\xF0\x9F\x98\x80x"), 3u);  // a surrogate pair and one letter
}

}  // namespace
