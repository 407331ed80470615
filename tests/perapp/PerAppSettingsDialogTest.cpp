// The per-application settings dialog: the section read into the skin box
// and the check list, written back on OK with all seven keys, untouched on
// Cancel; the skin chosen through the select-skin dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/options/PerAppSettingsDialog.h"
#include "config/resources/PerAppIds.h"
#include "config/resources/SkinsIds.h"
#include "framework/Ddx.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

constexpr char kDefaultSkinText[] = "Default systemwide skin";

class PerAppSettings : public testing::Test {
 protected:
  void SetUp() override { skins_test::InitUi(); }

  PerAppSettingsDialog& Open(const std::string& app) {
    dialog_ = std::make_unique<PerAppSettingsDialog>(app);
    EXPECT_TRUE(dialog_->Create(host_.Hwnd()));
    ShowWindow(dialog_->Hwnd(), SW_SHOW);
    return *dialog_;
  }
  HWND Options() const { return dialog_->Item(IDC_PER_APP_OPTIONS); }
  HWND Mode() const { return dialog_->Item(IDC_PER_APP_SKIN_MODE); }
  std::string ShownSkin() const { return dialog_->ItemText(IDC_PER_APP_SKIN_NAME); }
  std::vector<int> Ticked() const {
    std::vector<int> rows;
    for (int i = 0; i < fw::ListCount(Options()); ++i)
      if (fw::ListIsSelected(Options(), i)) rows.push_back(i);
    return rows;
  }
  void Tick(int row, bool on) const {
    fw::ListSetSelected(Options(), row, on);
    fw::NotifyParent(Options(), LBN_SELCHANGE);
  }
  void Press(int id) const { SendMessageA(dialog_->Item(id), BM_CLICK, 0, 0); }
  std::string Value(const std::string& app, const std::string& key) const {
    char value[255] = "";
    GetPrivateProfileStringA(app.c_str(), key.c_str(), "<missing>", value, sizeof value, SettingsFile().c_str());
    return value;
  }
  std::string SettingsFile() const { return install_.DirText() + "\\mwperapp.ini"; }
  std::string FileBytes() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Answers the select-skin dialog with the row of `folder` (or Escape).
  void ChooseInSelectSkin(const std::string& folder) {
    skins_test::WhenWindowAppears("Select skin", [folder](HWND dialog) {
      if (folder.empty()) {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return;
      }
      HWND list = GetDlgItem(dialog, IDC_SKINS_LIST);
      for (int i = 0; i < fw::ListCount(list); ++i)
        if (fw::ListText(list, i) == folder) skins_test::SelectListItem(list, i);
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
  }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
  std::unique_ptr<PerAppSettingsDialog> dialog_;
};

TEST_F(PerAppSettings, ANewApplicationStartsWithTheDefaultSkinAndNoTicks) {
  Open("Calc.exe");
  EXPECT_EQ(dialog_->ItemText(IDC_PER_APP_NAME), "Calc.exe");
  EXPECT_EQ(fw::ComboCurSel(Mode()), 0);
  EXPECT_EQ(ShownSkin(), kDefaultSkinText);
  ASSERT_EQ(fw::ListCount(Options()), 11);
  EXPECT_EQ(fw::ListText(Options(), 0), "-Total exclusion");
  EXPECT_EQ(fw::ListText(Options(), 10), "This exclusion is not inherited by any apps launched by this app");
  EXPECT_EQ(SendMessageA(Options(), LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_TRUE(Ticked().empty());
}

TEST_F(PerAppSettings, AStoredSectionIsShownAndWrittenBackWithoutTheUnderscore) {
  install_.WriteFile("mwperapp.ini",
                     "[Game.exe]\r\nSkin=_Aqua\\1\r\nDirectXisOk=1\r\nIgnoreApp=2\r\nNoScroll=1\r\n"
                     "NoExclusionInheriting=1\r\n");
  Open("Game.exe");
  EXPECT_EQ(fw::ComboCurSel(Mode()), 1);
  EXPECT_EQ(ShownSkin(), "Aqua\\1");
  EXPECT_EQ(Ticked(), (std::vector<int>{3, 8, 10}));  // 2 is not 1: IgnoreApp stays off
  Tick(4, true);
  Tick(10, false);
  Press(IDOK);
  EXPECT_EQ(dialog_->Hwnd(), nullptr);
  EXPECT_EQ(Value("Game.exe", "Skin"), "Aqua\\1");
  const std::pair<const char*, const char*> keys[] = {{"DirectXIsOk", "1"},
                                                      {"IgnoreApp", "0"},
                                                      {"ButtonFix", "1"},
                                                      {"NoBitmaps", "0"},
                                                      {"NoFlatTool", "0"},
                                                      {"NoScroll", "1"},
                                                      {"NoExclusionInheriting", "0"}};
  for (const auto& [key, value] : keys) EXPECT_EQ(Value("Game.exe", key), value) << key;
}

TEST_F(PerAppSettings, CancelLeavesTheFileByteForByte) {
  const std::string text = "; notes\r\n[Game.exe]\r\nSkin=Aqua\r\nIgnoreApp=1\r\n\r\n[Other.exe]\r\nNoScroll=1";
  install_.WriteFile("mwperapp.ini", text);
  Open("Game.exe");
  Tick(1, false);
  Tick(6, true);
  skins_test::SelectComboItem(Mode(), 0);
  Press(IDCANCEL);
  EXPECT_EQ(dialog_->Hwnd(), nullptr);
  EXPECT_EQ(FileBytes(), text);
}

TEST_F(PerAppSettings, TheDefaultSkinRemovesTheSkinKey) {
  install_.WriteFile("mwperapp.ini", "[Game.exe]\r\nSkin=Aqua\r\n");
  Open("Game.exe");
  skins_test::SelectComboItem(Mode(), 0);
  EXPECT_EQ(ShownSkin(), kDefaultSkinText);
  Press(IDOK);
  EXPECT_EQ(Value("Game.exe", "Skin"), "<missing>");
  EXPECT_EQ(Value("Game.exe", "IgnoreApp"), "0");
}

TEST_F(PerAppSettings, SelectSkinChoosesTheSkinAndStyle) {
  install_.AddSkin("Aqua", "Aqua", "Ann");
  Open("Game.exe");
  ChooseInSelectSkin("Aqua");
  Press(IDC_PER_APP_SELECT_SKIN);
  EXPECT_EQ(fw::ComboCurSel(Mode()), 1);
  EXPECT_EQ(ShownSkin(), "Aqua");
  // The Disabled entry comes back as "_Disabled" and is kept without "_".
  ChooseInSelectSkin("_Disabled");
  Press(IDC_PER_APP_SELECT_SKIN);
  EXPECT_EQ(ShownSkin(), "Disabled");
  // Escape changes nothing.
  ChooseInSelectSkin("");
  Press(IDC_PER_APP_SELECT_SKIN);
  EXPECT_EQ(ShownSkin(), "Disabled");
  Press(IDOK);
  EXPECT_EQ(Value("Game.exe", "Skin"), "Disabled");
}

TEST_F(PerAppSettings, AskingForASpecifiedSkinWithoutOneOpensTheChoice) {
  install_.AddSkin("Aqua", "Aqua", "Ann");
  Open("Game.exe");
  // Leaving the choice without a skin keeps the default skin.
  ChooseInSelectSkin("");
  skins_test::SelectComboItem(Mode(), 1);
  EXPECT_EQ(fw::ComboCurSel(Mode()), 0);
  EXPECT_EQ(ShownSkin(), kDefaultSkinText);
  // Choosing one keeps "Use specified skin".
  ChooseInSelectSkin("Aqua");
  skins_test::SelectComboItem(Mode(), 1);
  EXPECT_EQ(fw::ComboCurSel(Mode()), 1);
  EXPECT_EQ(ShownSkin(), "Aqua");
  // Back to the default and again to the specified skin: no second question.
  skins_test::SelectComboItem(Mode(), 0);
  EXPECT_EQ(ShownSkin(), kDefaultSkinText);
  skins_test::SelectComboItem(Mode(), 1);
  EXPECT_EQ(ShownSkin(), "Aqua");
  Press(IDOK);
  EXPECT_EQ(Value("Game.exe", "Skin"), "Aqua");
}

}  // namespace
