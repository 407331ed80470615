// The profile reader answers as the platform's profile functions do. The
// expectations here are the platform's answers; tests/skins compares the
// two readers directly over the same kind of files under Wine.
#include "logic/ini/ProfileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using logic::ProfileText;

struct StringCase {
  const char* what;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
  std::size_t bufferSize = 255;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// A literal with its embedded NULs, without the terminating one.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

class ProfileTextStrings : public testing::TestWithParam<StringCase> {};

TEST_P(ProfileTextStrings, AnswersLikeThePlatform) {
  const StringCase& c = GetParam();
  ProfileText profile(c.file);
  EXPECT_EQ(profile.GetString(c.section, c.key, "DEFAULT", c.bufferSize), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextStrings,
    testing::Values(
        StringCase{"plain key", "[TitlebarSkin]\nSkinName=Aqua\n", "TitlebarSkin", "SkinName", "Aqua"},
        StringCase{"names ignore case", "[titlebarSKIN]\nskinNAME=Aqua\n", "TitlebarSkin", "SkinName", "Aqua"},
        StringCase{"blanks around everything", "  [TitlebarSkin]  \r\n \t SkinName \t=  Aqua Blue \t \r\n",
                   "TitlebarSkin", "SkinName", "Aqua Blue"},
        StringCase{"blanks inside the brackets", "[ TitlebarSkin ]\nSkinName=Aqua\n", "TitlebarSkin", "SkinName",
                   "Aqua"},
        StringCase{"missing key", "[TitlebarSkin]\nSkinAuthor=Me\n", "TitlebarSkin", "SkinName", "DEFAULT"},
        StringCase{"missing section", "[Other]\nSkinName=Aqua\n", "TitlebarSkin", "SkinName", "DEFAULT"},
        StringCase{"line without '=' reads as missing", "[TitlebarSkin]\nSkinName\n", "TitlebarSkin", "SkinName",
                   "DEFAULT"},
        StringCase{"empty value is empty, not the default", "[TitlebarSkin]\nSkinName=\n", "TitlebarSkin",
                   "SkinName", ""},
        StringCase{"double quotes go", "[S]\nk=\"Aqua Blue\"\n", "S", "k", "Aqua Blue"},
        StringCase{"single quotes go", "[S]\nk='Aqua'\n", "S", "k", "Aqua"},
        StringCase{"unmatched quotes stay", "[S]\nk=\"Aqua'\n", "S", "k", "\"Aqua'"},
        StringCase{"a lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
        StringCase{"two quotes give empty text", "[S]\nk=\"\"\n", "S", "k", ""},
        StringCase{"quotes inside stay", "[S]\nk=a \"b\" c\n", "S", "k", "a \"b\" c"},
        StringCase{"comment lines never match", "[S]\n;k=commented\nk=real\n", "S", "k", "real"},
        StringCase{"a comment after a value is part of it", "[S]\nk=value ; note\n", "S", "k", "value ; note"},
        StringCase{"first of duplicate keys wins", "[S]\nk=first\nk=second\n", "S", "k", "first"},
        StringCase{"only the first of duplicate sections is searched", "[S]\na=1\n[T]\n[S]\nk=later\n", "S",
                   "k", "DEFAULT"},
        StringCase{"duplicate section keeps its first key", "[S]\nk=early\n[S]\nk=later\n", "S", "k", "early"},
        StringCase{"keys ahead of any section", "k=top\n[S]\nk=inside\n", "", "k", "top"},
        StringCase{"section name runs to the last bracket", "[A]B]\nk=v\n", "A]B", "k", "v"},
        StringCase{"bracket without close is a key line", "[S]\n[Broken\nk=v\n", "S", "k", "v"},
        StringCase{"first '=' splits", "[S]\nk==v=w\n", "S", "k", "=v=w"},
        StringCase{"CR line ends", "[S]\rk=v\rj=w", "S", "j", "w"},
        StringCase{"no newline at the end", "[S]\nk=last", "S", "k", "last"},
        StringCase{"^Z is a blank", "[S]\nk=v\x1a\n", "S", "k", "v"},
        StringCase{"NUL ends a key name", Bytes("[S]\nk\0junk=v\n"), "S", "k", "v"},
        StringCase{"NUL ends a value", Bytes("[S]\nk=ab\0cd\n"), "S", "k", "ab"},
        StringCase{"NUL ends a section name", Bytes("[S\0x]\nk=v\n"), "S", "k", "v"},
        StringCase{"long value cut to 254", "[S]\nk=" + Repeat('x', 300) + "\n", "S", "k", Repeat('x', 254)},
        StringCase{"value of exactly 254 kept", "[S]\nk=" + Repeat('y', 254) + "\n", "S", "k", Repeat('y', 254)},
        StringCase{"quoted value that fills the buffer loses one more", "[S]\nk=\"abcdefghi\"\n", "S", "k",
                   "abcdefgh", 10},
        StringCase{"quoted value one shorter keeps its text", "[S]\nk=\"abcdefgh\"\n", "S", "k", "abcdefgh",
                   10},
        StringCase{"high bytes are ordinary text", "[S]\nk=Mar\xEDn\n", "S", "k", "Mar\xEDn"},
        StringCase{"empty file", "", "S", "k", "DEFAULT"}));

TEST(ProfileTextDefaults, TrailingSpacesOfTheDefaultGoButItsFirstCharacterStays) {
  ProfileText empty;
  EXPECT_EQ(empty.GetString("S", "k", "text   "), "text");
  EXPECT_EQ(empty.GetString("S", "k", "   "), " ");
  EXPECT_EQ(empty.GetString("S", "k", "\"quoted\""), "quoted");
  EXPECT_EQ(empty.GetString("S", "k", ""), "");
}

struct NumberCase {
  const char* value;  // null: the key is missing
  int expected;
};

class ProfileTextNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(ProfileTextNumbers, ReadLikeThePlatform) {
  const NumberCase& c = GetParam();
  std::string file = "[PERSONALITY]\n";
  if (c.value) file += std::string("TopFrame=") + c.value + "\n";
  EXPECT_EQ(ProfileText(file).GetInt("Personality", "TopFrame", 2), c.expected) << (c.value ? c.value : "(missing)");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileTextNumbers,
                         testing::Values(NumberCase{nullptr, 2}, NumberCase{"", 2}, NumberCase{"3", 3},
                                         NumberCase{"0", 0}, NumberCase{"-1", -1}, NumberCase{"+7", 7},
                                         NumberCase{"12abc", 12}, NumberCase{"abc", 0},
                                         NumberCase{"0x1f", 31}, NumberCase{"0X1f", 0}, NumberCase{"0b101", 5},
                                         NumberCase{"0o17", 15}, NumberCase{"\"5\"", 5},
                                         NumberCase{"4294967297", 1}, NumberCase{"2147483648", -2147483647 - 1},
                                         NumberCase{"00000000000000000000000000000009", 0}));

TEST(ProfileTextByteOrderMarks, AreLeftToThePlatform) {
  EXPECT_TRUE(ProfileText::HasByteOrderMark("\xEF\xBB\xBF[S]"));
  EXPECT_TRUE(ProfileText::HasByteOrderMark("\xFF\xFE[\0"));
  EXPECT_TRUE(ProfileText::HasByteOrderMark("\xFE\xFF\0["));
  EXPECT_FALSE(ProfileText::HasByteOrderMark("[S]\nk=\xEF\xBB\xBF"));
  EXPECT_FALSE(ProfileText::HasByteOrderMark(""));
}

}  // namespace
