// The select-skin dialog: the choice text in, the choice text out.
#include <gtest/gtest.h>

#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CMyPropertyPage1.h"
#include "config/skins/CSelectSkinDlg.h"
#include "framework/Ddx.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

void WriteStyledSkin(const skins_test::InstallFixture& install, const std::string& folder, const std::string& name,
                     int styles) {
  skingen::SkinDesign design;
  design.folder = folder;
  design.name = name;
  design.author = "Ann";
  design.look = skingen::DemoSkinDesigns().front().look;
  for (int i = 0; i < styles; ++i)
    design.styles.push_back(skingen::StyleDesign{name + " style " + std::to_string(i), std::nullopt, std::nullopt});
  skingen::WriteSkin(install.Dir(), design);
}

class SelectSkinDialog : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    WriteStyledSkin(install_, "Aqua", "B Aqua", 3);
    WriteStyledSkin(install_, "AquaBlue", "A Blue", 0);
    WriteStyledSkin(install_, "Coral", "Coral", 2);
  }

  // Opens the dialog without a modal loop, to look at it and drive it.
  std::unique_ptr<CSelectSkinDlg> Open(const std::string& choice) {
    auto dialog = std::make_unique<CSelectSkinDlg>(choice);
    EXPECT_TRUE(dialog->Create(host_.Hwnd()));
    return dialog;
  }
  static std::string SelectedFolder(const CSelectSkinDlg& d) {
    return d.Catalogue().Folder(fw::ListCurSel(d.Item(IDC_SKINS_LIST)));
  }
  static int Style(const CSelectSkinDlg& d) { return fw::ComboCurSel(d.Item(IDC_SKINS_STYLE)); }
  static void PressOk(CSelectSkinDlg& d) { SendMessageA(d.Item(IDOK), BM_CLICK, 0, 0); }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
};

TEST_F(SelectSkinDialog, ListsTheSkinsByNameWithTheDisabledEntryFirst) {
  auto d = Open("");
  ASSERT_EQ(d->Catalogue().Count(), 4);
  EXPECT_EQ(d->Catalogue().Name(0), " Disabled");
  EXPECT_EQ(d->Catalogue().Author(0), "Orrisoft.Net, Inc");
  EXPECT_EQ(d->Catalogue().Folder(1), "AquaBlue");  // "A Blue"
  EXPECT_EQ(d->Catalogue().Folder(2), "Aqua");      // "B Aqua"
  EXPECT_EQ(fw::ListCount(d->Item(IDC_SKINS_LIST)), 4);
  EXPECT_EQ(SendMessageA(d->Item(IDC_SKINS_LIST), LB_GETITEMHEIGHT, 0, 0), 60);
  // An empty choice: row 0 and style 0.
  EXPECT_EQ(fw::ListCurSel(d->Item(IDC_SKINS_LIST)), 0);
  EXPECT_EQ(Style(*d), 0);
}

struct ChoiceCase {
  const char* choice;
  const char* folder;  // selected row
  int styles;          // items in the style box
  int style;           // its selection
  const char* result;  // after OK without changes
};

class SelectSkinChoices : public SelectSkinDialog, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(SelectSkinChoices, StartFromTheChoiceAndGiveItBack) {
  const ChoiceCase& c = GetParam();
  auto d = Open(c.choice);
  EXPECT_EQ(SelectedFolder(*d), c.folder);
  EXPECT_EQ(fw::ComboCount(d->Item(IDC_SKINS_STYLE)), c.styles);
  EXPECT_EQ(Style(*d), c.style);
  PressOk(*d);
  EXPECT_EQ(d->Choice(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectSkinChoices,
    testing::Values(ChoiceCase{"Aqua\\2", "AquaBlue", 1, -1, "AquaBlue"},  // the first folder starting with AQUA
                    ChoiceCase{"Coral\\1", "Coral", 2, 1, "Coral\\1"},
                    ChoiceCase{"coral", "Coral", 2, 0, "Coral"},
                    ChoiceCase{"Coral\\9", "Coral", 2, -1, "Coral"},      // past its styles: none selected
                    ChoiceCase{"Coral\\x", "Coral", 2, 0, "Coral"},
                    ChoiceCase{"Gone\\1", "_Disabled", 1, -1, "_Disabled"},
                    ChoiceCase{"", "_Disabled", 1, 0, "_Disabled"}));

TEST_F(SelectSkinDialog, AFolderWithThreeStylesKeepsTheChosenStyle) {
  // Only Aqua itself (no AquaBlue) so that the choice selects it.
  std::filesystem::remove_all(install_.Dir() / "AquaBlue");
  auto d = Open("Aqua\\2");
  EXPECT_EQ(SelectedFolder(*d), "Aqua");
  ASSERT_EQ(fw::ComboCount(d->Item(IDC_SKINS_STYLE)), 3);
  EXPECT_EQ(Style(*d), 2);
  PressOk(*d);
  EXPECT_EQ(d->Choice(), "Aqua\\2");

  d = Open("Aqua");
  EXPECT_EQ(Style(*d), 0);
  fw::ComboSetCurSel(d->Item(IDC_SKINS_STYLE), 1);
  PressOk(*d);
  EXPECT_EQ(d->Choice(), "Aqua\\1");
}

TEST_F(SelectSkinDialog, AnotherSkinStartsAtItsFirstStyle) {
  auto d = Open("Coral\\1");
  skins_test::SelectListItem(d->Item(IDC_SKINS_LIST), d->Catalogue().FindSkinByName("B Aqua"));
  EXPECT_EQ(fw::ComboCount(d->Item(IDC_SKINS_STYLE)), 3);
  EXPECT_EQ(Style(*d), 0);
  skins_test::SelectListItem(d->Item(IDC_SKINS_LIST), 0);
  EXPECT_EQ(fw::ComboText(d->Item(IDC_SKINS_STYLE), 0), "Default Skin Style");
  PressOk(*d);
  EXPECT_EQ(d->Choice(), "_Disabled");
}

TEST_F(SelectSkinDialog, RunSelectSkinAnswersTheChoiceOrNothingAfterEscape) {
  skins_test::WhenWindowAppears("Select skin", [](HWND dialog) {
    fw::ComboSetCurSel(GetDlgItem(dialog, IDC_SKINS_STYLE), 1);
    PostMessageA(GetDlgItem(dialog, IDC_SKINS_LIST), WM_KEYDOWN, VK_RETURN, 0);
  });
  EXPECT_EQ(RunSelectSkin("Coral", host_.Hwnd()), "Coral\\1");
  skins_test::WhenWindowAppears("Select skin", [](HWND dialog) {
    PostMessageA(GetDlgItem(dialog, IDC_SKINS_LIST), WM_KEYDOWN, VK_ESCAPE, 0);
  });
  EXPECT_EQ(RunSelectSkin("Coral\\1", host_.Hwnd()), "");
}

TEST_F(SelectSkinDialog, OnlyTheSkinsPageMarksBasicSkins) {
  install_.WriteFile("Plain\\Plain.uis", "[TitlebarSkin]\r\nSkinName=Plain\r\nSkinAuthor=Ann\r\n");
  auto d = Open("Plain");
  CMyPropertyPage1 page;
  ASSERT_TRUE(page.Create(host_.Hwnd()));
  ASSERT_TRUE(skins_test::PumpUntil([&] { return !page.IsBuildingCatalogue(); }));
  skins_test::ItemCanvas onPage(400, 60), inDialog(400, 60);
  onPage.DrawItem(page.Hwnd(), IDC_SKINS_LIST, page.Catalogue().FindSkinByName("Plain"), false);
  inDialog.DrawItem(d->Hwnd(), IDC_SKINS_LIST, d->Catalogue().FindSkinByName("Plain"), false);
  int differing = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 400; ++x) differing += onPage.Pixel(x, y) != inDialog.Pixel(x, y);
  EXPECT_GT(differing, 0);
  // The difference is the author line's end only.
  for (int y = 0; y < 60 - 25; ++y)
    for (int x = 0; x < 400; ++x) ASSERT_EQ(onPage.Pixel(x, y), inDialog.Pixel(x, y)) << x << "," << y;
  g_skinsPage = nullptr;
}

}  // namespace
