#include "logic/skins/SkinEntry.h"

#include <gtest/gtest.h>

#include "logic/ini/ProfileText.h"

namespace {

using logic::ProfileText;

TEST(SkinEntry, ComesFromTheDescription) {
  auto e = logic::EntryFromDescription(
      ProfileText("[TitlebarSkin]\nSkinName=Aqua\nSkinAuthor=Ana\nSpecialNotes=Round buttons.\n"), "AquaDir",
      "1");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->name, "Aqua");
  EXPECT_EQ(e->folder, "AquaDir");
  EXPECT_EQ(e->author, "Ana");
  EXPECT_EQ(e->notes, "Round buttons.");
  EXPECT_EQ(e->dateKey, "1");
}

TEST(SkinEntry, MissingAuthorAndNotesHaveTheirDefaults) {
  auto e = logic::EntryFromDescription(ProfileText("[TitleBarSkin]\nSkinName=Plain\n"), "Plain", "1037081670");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->author, "");
  EXPECT_EQ(e->notes, "The skin author did not provide any special notes.");
  EXPECT_EQ(e->dateKey, "1037081670");
}

TEST(SkinEntry, NoNameMeansNoSkin) {
  for (const char* file : {"", "[TitlebarSkin]\nSkinName=\n", "[TitlebarSkin]\nSkinAuthor=x\n",
                           "[Other]\nSkinName=x\n", "[TitlebarSkin]\nSkinName=\"\"\n"})
    EXPECT_FALSE(logic::EntryFromDescription(ProfileText(file), "F", "1")) << file;
}

TEST(SkinEntry, LongValuesAreCutTo254) {
  std::string longName(400, 'n');
  auto e = logic::EntryFromDescription(ProfileText("[TitlebarSkin]\nSkinName=" + longName + "\n"), "F", "1");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->name, longName.substr(0, 254));
}

TEST(SkinEntry, TheDisabledEntryInItsTwoForms) {
  auto page = logic::DisabledEntry(logic::DisabledAuthor::LeadingSpace);
  auto dialog = logic::DisabledEntry(logic::DisabledAuthor::Plain);
  EXPECT_EQ(page.name, " Disabled");
  EXPECT_EQ(page.folder, "_Disabled");
  EXPECT_EQ(page.author, " Orrisoft.Net, Inc");
  EXPECT_EQ(dialog.author, "Orrisoft.Net, Inc");
  EXPECT_EQ(page.notes, "This skin disables the skinning of the caption bar and borders of standard windows");
  EXPECT_EQ(page.dateKey, "0");
  EXPECT_TRUE(logic::IsReservedFolder(page.folder));
  EXPECT_FALSE(logic::IsReservedFolder("Aqua"));
}

}  // namespace
