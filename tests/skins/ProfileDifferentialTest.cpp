// Our profile reader against the platform's GetPrivateProfileStringA and
// GetPrivateProfileIntA: over tricky files, every query, in every buffer
// size the programs use, gets the same answer from both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/skins/SkinProfile.h"
#include "logic/ini/ProfileText.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

std::string Long(char c, std::size_t n) { return std::string(n, c); }

// A literal with its embedded NULs, without the terminating one.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

struct TrickyFile {
  const char* name;
  std::string bytes;
};

std::vector<TrickyFile> TrickyFiles() {
  return {
      {"plain", "[TitlebarSkin]\r\nSkinName=Aqua\r\nSkinAuthor=Ana\r\n[Personality]\r\ntop=Aqua\\top.bmp\r\n"
                "TopFrame=2\r\n"},
      {"case", "[TITLEBARSKIN]\nskinname=Upper\n[personality]\nTOP=x.bmp\ntopframe=3\n"},
      {"blanks", "  [TitlebarSkin]  \n\t SkinName \t=  Aqua Blue \t\n   \n[ Personality ]\n  top  =  a b  \n"},
      {"line ends", "[S]\rk=cr\r\n[T]\nj=lf\r\r\n\n[U]\r\nk=crlf"},
      {"quotes", "[S]\nk=\"Aqua\"\nj='Blue'\nm=\"mixed'\nq=\"\nqq=\"\"\nin=a \"b\" c\n"
                 "long=\"" + Long('x', 253) + "\"\nlonger=\"" + Long('y', 254) + "\"\nlongest=\"" + Long('z', 300) + "\"\n"},
      {"comments", "[S]\n;k=commented\n#k=hash\nk=real ; not a comment\n; [T]\n[T]\nk=t\n"},
      {"duplicates", "[S]\nk=first\nk=second\nj\nj=after a bare j\n[T]\nk=t\n[S]\nk=third\nm=only later\n"},
      {"no section", "k=top level\nSkinName=Before\n[S]\nk=inside\n"},
      {"brackets", "[A]B]\nk=v\n[Broken\nj=w\n[]\nk=empty section\n[ ]\nm=blank section\n"},
      {"equals", "[S]\nk==v=w\n=nameless\n=second nameless\nj=\nm= \n"},
      {"nul", Bytes("[S]\nk\0junk=v\nj=ab\0cd\n[T\0x]\nk=t\n")},
      {"lengths", "[S]\nk=" + Long('a', 253) + "\nj=" + Long('b', 254) + "\nm=" + Long('c', 255) + "\nn=" +
                      Long('d', 400) + "\n"},
      {"numbers", "[PERSONALITY]\nTopFrame=0x1f\n[N]\nk=-1\nj=+7\nm=12abc\nn=abc\no=0X1f\np=0b101\nq=0o17\n"
                  "r=4294967297\ns=\"5\"\nt=  42  \nu=00000000000000000000000000000009\n"},
      {"high bytes", "[S]\nk=Mar\xEDn \xA0\xFF\nj=\x80\x81\x9F\n[\xC9t\xE9]\nk=accented section\n"},
      {"control", "[S]\x1a\nk=v\x1a\x1a\nj=\x01value\n\x0b m=vt\x0c\n"},
      {"empty", ""},
      {"blank only", "\r\n \t\r\n"},
      {"no newline at end", "[S]\nk=last"},
      {"utf8 bom", "\xEF\xBB\xBF[TitlebarSkin]\r\nSkinName=Bom\r\n"},
      {"utf16 bom", Bytes("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0w\0")},
  };
}

const char* const kSections[] = {"TitlebarSkin", "titlebarskin", " TitlebarSkin ", "Personality", "PERSONALITY",
                                 "S", "T", "U", "N", "A]B", "", " ", "Broken", "\xC9t\xE9", "\xE9T\xC9", "Missing"};
const char* const kKeys[] = {"SkinName", "skinname", "SkinAuthor", "top", "TopFrame", "k", "j", "m", "n", "o",
                             "p", "q", "qq", "r", "s", "t", "u", "in", "long", "longer", "longest", " k ", "Missing"};

class ProfileDifferential : public testing::Test {
 protected:
  skins_test::InstallFixture install_;
};

TEST_F(ProfileDifferential, OurReaderAnswersEveryQueryAsThePlatformDoes) {
  int compared = 0;
  for (const TrickyFile& file : TrickyFiles()) {
    const std::string relative = std::string("profiles\\") + std::to_string(compared) + ".uis";
    install_.WriteFile(relative, file.bytes);
    const std::string path = install_.DirText() + "\\" + relative;
    auto ours = OpenSkinProfile(path);
    PlatformProfile platform(path);
    for (const char* section : kSections) {
      for (const char* key : kKeys) {
        for (std::size_t buffer : {std::size_t{255}, std::size_t{10}, std::size_t{2}}) {
          ASSERT_EQ(ours->GetString(section, key, "Default", buffer), platform.GetString(section, key, "Default", buffer))
              << file.name << ": [" << section << "] " << key << " in " << buffer;
        }
        ASSERT_EQ(ours->GetInt(section, key, 2), platform.GetInt(section, key, 2))
            << file.name << ": [" << section << "] " << key;
      }
    }
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>(TrickyFiles().size()));
}

TEST_F(ProfileDifferential, FilesWithAByteOrderMarkGoToThePlatform) {
  // The Unicode files of the table above must not be parsed as bytes.
  EXPECT_TRUE(logic::ProfileText::HasByteOrderMark("\xEF\xBB\xBF[S]"));
  install_.WriteFile("bom.uis", "\xEF\xBB\xBF[TitlebarSkin]\r\nSkinName=Bom\r\n");
  EXPECT_EQ(OpenSkinProfile(install_.DirText() + "\\bom.uis")->GetString("TitlebarSkin", "SkinName", ""), "Bom");
}

TEST_F(ProfileDifferential, MissingFilesAndFoldersAnswerDefaults) {
  for (const std::string& path : {install_.DirText() + "\\nothing.uis", install_.DirText() + "\\no\\such\\dir.uis",
                                  install_.DirText()}) {
    EXPECT_EQ(OpenSkinProfile(path)->GetString("S", "k", "Default"), PlatformProfile(path).GetString("S", "k", "Default"))
        << path;
    EXPECT_EQ(OpenSkinProfile(path)->GetInt("S", "k", 7), 7) << path;
  }
}

}  // namespace
