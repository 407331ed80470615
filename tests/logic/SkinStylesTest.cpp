#include "logic/skins/SkinStyles.h"

#include <gtest/gtest.h>

#include "logic/ini/ProfileText.h"

namespace {

using logic::ProfileText;
using Names = std::vector<std::string>;

TEST(SkinStyles, NamesComeFromTheStyleSectionsOrAreTheSectionNames) {
  EXPECT_EQ(logic::StyleNames(ProfileText("[SkinStyles]\nNumber=3\n")),
            (Names{"SkinStyle0", "SkinStyle1", "SkinStyle2"}));
  EXPECT_EQ(logic::StyleNames(ProfileText("[SkinStyles]\nNumber=2\n[SkinStyle0]\nName=Blue\n"
                                          "[SkinStyle1]\nName=Red\nSkin=Red.uis\n")),
            (Names{"Blue", "Red"}));
}

TEST(SkinStyles, NoPositiveNumberMeansNoStyles) {
  for (const char* file : {"", "[SkinStyles]\nNumber=0\n", "[SkinStyles]\nNumber=-2\n[SkinStyle0]\nName=x\n",
                           "[SkinStyles]\nNumber=none\n"}) {
    EXPECT_TRUE(logic::StyleNames(ProfileText(file)).empty()) << file;
    EXPECT_EQ(logic::StyleSkinFile(ProfileText(file), 1), "") << file;
  }
}

TEST(SkinStyles, AHugeNumberOfStylesIsListedOnlyUpToTheLimit) {
  Names names = logic::StyleNames(ProfileText("[SkinStyles]\nNumber=2000000000\n"));
  ASSERT_EQ(names.size(), static_cast<std::size_t>(logic::kMaxListedStyles));
  EXPECT_EQ(names.back(), "SkinStyle255");
  // The files of styles beyond the list are still resolved as written.
  EXPECT_EQ(logic::StyleSkinFile(ProfileText("[SkinStyles]\nNumber=2000000000\n"), 4000), "SkinStyle4000");
}

TEST(SkinStyles, TheFileOfAStyle) {
  ProfileText styles("[SkinStyles]\nNumber=3\n[SkinStyle0]\nSkin=Ignored.uis\n[SkinStyle1]\nSkin=Aqua_Red.uis\n");
  EXPECT_EQ(logic::StyleSkinFile(styles, 0), "");  // style 0 is always the skin's own file
  EXPECT_EQ(logic::StyleSkinFile(styles, 1), "Aqua_Red.uis");
  EXPECT_EQ(logic::StyleSkinFile(styles, 2), "SkinStyle2");  // no "Skin" key: the section name
  EXPECT_EQ(logic::StyleSkinFile(styles, -1), "");
  EXPECT_EQ(logic::StyleSection(12), "SkinStyle12");
}

}  // namespace
