#include <gtest/gtest.h>

#include "logic/options/PerAppList.h"

namespace {

using logic::PerAppKind;
using logic::PerAppRow;

TEST(PerAppSections, SectionLinesInFileOrder) {
  const char* text =
      "[Notepad.exe]\r\nSkin=Aqua\r\n"
      "  [Indented.exe]\n"     // not at the start of the line
      "[NoClose.exe\n"         // no ']'
      "[]\n"                   // empty name
      "[Game.exe] comment]\n"  // up to the first ']'
      "key=[Fake.exe]\n"
      "[Notepad.exe]\n"  // duplicates kept
      "[Last.exe]";      // no newline at the end
  EXPECT_EQ(logic::SectionNames(text),
            (std::vector<std::string>{"Notepad.exe", "", "Game.exe", "Notepad.exe", "Last.exe"}));
  EXPECT_TRUE(logic::SectionNames("").empty());
}

TEST(PerAppSections, APieceOfALongLineIsNoSection) {
  // A line longer than any read buffer whose later part looks like a header.
  const std::string text = "Comment=" + std::string(245, 'x') + "[Notepad.exe]\n[Real.exe]\n";
  EXPECT_EQ(logic::SectionNames(text), std::vector<std::string>{"Real.exe"});
  const std::string longName(300, 'n');
  EXPECT_EQ(logic::SectionNames("[" + longName + "]\n"), std::vector<std::string>{longName});
}

TEST(PerAppRows, TheTwoOrders) {
  const char* presets = "[P1.exe]\n[P2.exe]\n";
  const char* settings = "[S1.exe]\nA=1\n[S2.exe]\n";
  const char* own = "[E1.exe]\n";
  const std::vector<PerAppRow> settingsFirst{{"S1.exe", PerAppKind::Setting},
                                             {"S2.exe", PerAppKind::Setting},
                                             {"E1.exe", PerAppKind::UserExclusion},
                                             {"P1.exe", PerAppKind::Preset},
                                             {"P2.exe", PerAppKind::Preset}};
  EXPECT_EQ(logic::BuildPerAppRows(logic::PerAppOrder::SettingsFirst, presets, settings, own), settingsFirst);
  const std::vector<PerAppRow> presetsFirst{{"P1.exe", PerAppKind::Preset},
                                            {"P2.exe", PerAppKind::Preset},
                                            {"S1.exe", PerAppKind::Setting},
                                            {"S2.exe", PerAppKind::Setting},
                                            {"E1.exe", PerAppKind::UserExclusion}};
  EXPECT_EQ(logic::BuildPerAppRows(logic::PerAppOrder::PresetsFirst, presets, settings, own), presetsFirst);
  EXPECT_TRUE(logic::BuildPerAppRows(logic::PerAppOrder::PresetsFirst, "", "", "").empty());
}

TEST(PerAppRows, TextAndBack) {
  const PerAppRow row{"Notepad.exe", PerAppKind::Preset};
  EXPECT_EQ(row.Text(), "Notepad.exeD");
  EXPECT_EQ(logic::ParsePerAppRow(row.Text()), row);
  EXPECT_EQ(logic::ParsePerAppRow("S"), (PerAppRow{"", PerAppKind::Setting}));
  EXPECT_FALSE(logic::ParsePerAppRow(""));
  EXPECT_FALSE(logic::ParsePerAppRow("Notepad.exe"));
}

TEST(PerAppNames, SectionNamesThatTheProfileFilesCanHold) {
  for (const char* good : {"Notepad.exe", "My App (2).exe", "", "a.b.c.exe"})
    EXPECT_TRUE(logic::IsStorableSectionName(good)) << good;
  for (const char* bad : {"a[1].exe", "a]b.exe", "x=y.exe", "two\nlines", "cr\r"})
    EXPECT_FALSE(logic::IsStorableSectionName(bad)) << bad;
}

TEST(PerAppNames, ApplicationFromAChosenFile) {
  EXPECT_EQ(logic::ApplicationSectionName("C:\\Windows\\Notepad.EXE"), "Notepad.exe");
  EXPECT_EQ(logic::ApplicationSectionName("D:/Tools/setup.tar.gz"), "setup.tar.exe");
  EXPECT_EQ(logic::ApplicationSectionName("C:\\dir.d\\NoExtension"), "NoExtension.exe");
  EXPECT_EQ(logic::ApplicationSectionName("Plain.com"), "Plain.exe");
}

TEST(PerAppNames, SkinChoiceWithoutTheReservedPrefix) {
  EXPECT_EQ(logic::PerAppSkinName("_Disabled"), "Disabled");
  EXPECT_EQ(logic::PerAppSkinName("Aqua\\2"), "Aqua\\2");
  EXPECT_EQ(logic::PerAppSkinName("__x"), "_x");
  EXPECT_EQ(logic::PerAppSkinName(""), "");
}

}  // namespace
