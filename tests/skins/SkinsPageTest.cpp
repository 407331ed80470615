// The Skins page driven as a user drives it: the build that selects the
// current skin, sorting, Find, About skin, styles, simple mode, and builds
// requested while one runs.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/skins/CFindSkinDlg.h"
#include "config/skins/CMyPropertyPage1.h"
#include "config/skins/SkinFiles.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

using skins_test::PumpUntil;
using skins_test::SetSkinSetting;
using skins_test::SkinSetting;

// Five skins: two whose names start with "aq" in different case, authors
// that order them differently, and Carbon with two styles.
void WriteFindSet(const skins_test::InstallFixture& install) {
  install.AddSkin("Aqua", "Aqua", "Zed", {2020, 5, 1, 10, 0});
  install.AddSkin("Aquatic", "aquatic", "Ann", {2022, 5, 1, 10, 0});
  install.AddSkin("Basalt", "Basalt", "Mia", {2019, 5, 1, 10, 0});
  skingen::SkinDesign carbon;
  carbon.folder = carbon.name = "Carbon";
  carbon.author = "Mia";
  carbon.look = skingen::DemoSkinDesigns().front().look;
  carbon.styles = {skingen::StyleDesign{"Carbon Grey", std::nullopt, std::nullopt},
                   skingen::StyleDesign{"Carbon Red", "Carbon_Red.uis", carbon.look}};
  carbon.modified = {2021, 5, 1, 10, 0};
  skingen::WriteSkin(install.Dir(), carbon);
}

class SkinsPage : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    WriteFindSet(install_);
  }
  void TearDown() override {
    fw::SetShellOpenHook(nullptr);
    g_skinsPage = nullptr;
  }

  void Open() {
    ASSERT_TRUE(page_.Create(host_.Hwnd()));
    ShowWindow(page_.Hwnd(), SW_SHOW);
    WaitForBuild();
  }
  void WaitForBuild() { ASSERT_TRUE(PumpUntil([&] { return !page_.IsBuildingCatalogue(); })); }
  HWND Item(int id) const { return page_.Item(id); }
  int Selected() const { return fw::ListCurSel(Item(IDC_SKINS_LIST)); }
  std::string SelectedName() const { return page_.Catalogue().Name(Selected()); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < page_.Catalogue().Count(); ++i) names.push_back(page_.Catalogue().Name(i));
    return names;
  }
  void Select(const std::string& name) {
    skins_test::SelectListItem(Item(IDC_SKINS_LIST), page_.Catalogue().FindSkinByName(name));
  }
  void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
  // Opens Find, types `text` (unless null) and leaves with `key`.
  void Find(const char* text, WPARAM key) {
    skins_test::WhenWindowAppears("Find Skin...", [text, key](HWND dialog) {
      HWND edit = GetDlgItem(dialog, IDC_FIND_SKIN_TEXT);
      if (text) SetWindowTextA(edit, text);
      PostMessageA(edit, WM_KEYDOWN, key, 0);
    });
    Click(IDC_SKINS_FIND);
  }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
  CMyPropertyPage1 page_;
};

TEST_F(SkinsPage, TheBuildSelectsTheCurrentSkinAndShowsIt) {
  SetSkinSetting("SkinSet2", "Basalt");
  Open();
  EXPECT_EQ(g_skinsPage, &page_);
  EXPECT_EQ(fw::ListCount(Item(IDC_SKINS_LIST)), page_.Catalogue().Count());
  EXPECT_EQ(Names(), (std::vector<std::string>{" Disabled", "Aqua", "aquatic", "Basalt", "Carbon"}));
  EXPECT_EQ(SelectedName(), "Basalt");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : Basalt");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_NOTES), "Notes of Basalt.");
  EXPECT_EQ(fw::ComboCount(Item(IDC_SKINS_STYLE)), 1);
  EXPECT_EQ(fw::ComboText(Item(IDC_SKINS_STYLE), 0), "Default Skin Style");
  EXPECT_FALSE(IsWindowEnabled(Item(IDC_SKINS_STYLE)));
  EXPECT_EQ(page_.GetSelectedSkinFolder(), "Basalt");
  EXPECT_EQ(page_.GetSelectedStyleIndex(), 0);
  EXPECT_FALSE(IsWindowVisible(Item(IDC_SKINS_BUILDING)));
}

TEST_F(SkinsPage, WithoutASettingTheDisabledEntryIsCurrent) {
  Open();
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin :  Disabled");
  EXPECT_EQ(page_.GetSelectedSkinFolder(), "_Disabled");
}

TEST_F(SkinsPage, ASkinRemovedBehindItsBackIsNotSelectedWhenSortedByName) {
  SetSkinSetting("SkinSet2", "Removed");
  Open();
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : ");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_NOTES), "");
  EXPECT_EQ(fw::ComboText(Item(IDC_SKINS_STYLE), 0), "Default Skin Style");
  EXPECT_FALSE(IsWindowEnabled(Item(IDC_SKINS_STYLE)));
  EXPECT_EQ(page_.GetSelectedSkinFolder(), "");
  // In the other orders row 0 is selected instead.
  skins_test::SelectComboItem(Item(IDC_SKINS_SORT), 2);
  WaitForBuild();
  EXPECT_EQ(Selected(), 0);
}

TEST_F(SkinsPage, ASortChangeRebuildsAndSelectsTheCurrentSkinAgain) {
  SetSkinSetting("SkinSet2", "Basalt");
  Open();
  Select("Aqua");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : Aqua");
  skins_test::SelectComboItem(Item(IDC_SKINS_SORT), 1);
  WaitForBuild();
  EXPECT_EQ(SkinSetting("SORTMODE"), "1");
  EXPECT_EQ(Names(), (std::vector<std::string>{" Disabled", "aquatic", "Basalt", "Carbon", "Aqua"}));
  EXPECT_EQ(SelectedName(), "Basalt");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : Basalt");
}

TEST_F(SkinsPage, AnySortModeBeyondAuthorMeansInstalledDate) {
  SetSkinSetting("SortMode", "7");
  Open();
  EXPECT_EQ(fw::ComboCurSel(Item(IDC_SKINS_SORT)), 2);
  EXPECT_EQ(fw::WindowText(Item(IDC_SKINS_SORT)), "Sort by installed date");
  EXPECT_EQ(Names(), (std::vector<std::string>{" Disabled", "Basalt", "Aqua", "Carbon", "aquatic"}));
}

TEST_F(SkinsPage, FindSelectsTheFirstMatchInTheCurrentOrder) {
  Open();
  Find("aq", VK_RETURN);
  EXPECT_EQ(SelectedName(), "Aqua");
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : Aqua");
  EXPECT_EQ(g_lastFindText, "aq");
  // Sorted by author, Ann's "aquatic" comes first.
  skins_test::SelectComboItem(Item(IDC_SKINS_SORT), 1);
  WaitForBuild();
  Find(nullptr, VK_RETURN);  // Enter at once: the text typed last time
  EXPECT_EQ(SelectedName(), "aquatic");
}

TEST_F(SkinsPage, FindingTheDisabledEntryLeavesTheSelection) {
  SetSkinSetting("SkinSet2", "Carbon");
  Open();
  Find(" d", VK_RETURN);
  EXPECT_EQ(SelectedName(), "Carbon");
  Find("zz", VK_RETURN);
  EXPECT_EQ(SelectedName(), "Carbon");
}

TEST_F(SkinsPage, CancellingFindStillRefreshesTheStyleBox) {
  SetSkinSetting("SkinSet2", "Carbon");
  SetSkinSetting("SubSkin", "1");
  Open();
  ASSERT_EQ(fw::ComboCount(Item(IDC_SKINS_STYLE)), 2);
  EXPECT_EQ(fw::ComboCurSel(Item(IDC_SKINS_STYLE)), 1);
  fw::ComboSetCurSel(Item(IDC_SKINS_STYLE), 0);
  Find("b", VK_ESCAPE);
  EXPECT_EQ(SelectedName(), "Carbon");
  EXPECT_EQ(fw::ComboCurSel(Item(IDC_SKINS_STYLE)), 1);
  EXPECT_EQ(page_.ItemText(IDC_SKINS_CURRENT), "Selected skin : Carbon");
}

TEST_F(SkinsPage, AStyleIndexPastTheSkinsStylesSelectsNoStyle) {
  SetSkinSetting("SkinSet2", "Carbon");
  SetSkinSetting("SubSkin", "3");
  Open();
  EXPECT_EQ(fw::ComboCount(Item(IDC_SKINS_STYLE)), 2);
  EXPECT_EQ(fw::ComboText(Item(IDC_SKINS_STYLE), 1), "Carbon Red");
  EXPECT_TRUE(IsWindowEnabled(Item(IDC_SKINS_STYLE)));
  EXPECT_EQ(page_.GetSelectedStyleIndex(), -1);
  EXPECT_EQ(ResolveSkinFile(page_.GetSelectedSkinFolder(), page_.GetSelectedStyleIndex()),
            install_.DirText() + "\\Carbon\\Carbon.uis");
}

TEST_F(SkinsPage, SimpleModeIsStoredAtEveryClick) {
  SetSkinSetting("UserMode", "2");
  Open();
  EXPECT_TRUE(page_.IsChecked(IDC_SKINS_SIMPLE_MODE));
  Click(IDC_SKINS_SIMPLE_MODE);
  EXPECT_EQ(SkinSetting("UserMode"), "0");
  Click(IDC_SKINS_SIMPLE_MODE);
  EXPECT_EQ(SkinSetting("UserMode"), "1");
}

TEST_F(SkinsPage, AboutSkinShowsTheNotes) {
  SetSkinSetting("SkinSet2", "Basalt");
  Open();
  std::string shown;
  LONG_PTR style = 0;
  auto readAndClose = [&shown, &style](HWND dialog) {
    shown = fw::WindowText(GetDlgItem(dialog, IDC_ABOUT_SKIN_TEXT));
    style = GetWindowLongPtrA(GetDlgItem(dialog, IDC_ABOUT_SKIN_TEXT), GWL_STYLE);
    SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  };
  skins_test::WhenWindowAppears("About skin", readAndClose);
  Click(IDC_SKINS_ABOUT);
  EXPECT_EQ(shown, "Notes of Basalt.");
  // A read-only multi-line field that scrolls by itself, without a bar.
  EXPECT_EQ(style & (ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY), ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY);
  EXPECT_EQ(style & WS_VSCROLL, 0);
  Select(" Disabled");
  skins_test::WhenWindowAppears("About skin", readAndClose);
  Click(IDC_SKINS_ABOUT);
  EXPECT_EQ(shown, "This skin disables the skinning of the caption bar and borders of standard windows");
}

TEST_F(SkinsPage, ADoubleClickOpensTheSkinsDescriptionButNotTheDisabledEntrys) {
  std::vector<std::string> opened;
  fw::SetShellOpenHook([&opened](HWND, const std::string& target) {
    opened.push_back(target);
    return true;
  });
  Open();
  fw::NotifyParent(Item(IDC_SKINS_LIST), LBN_DBLCLK);  // the Disabled entry is selected
  Select("aquatic");
  fw::NotifyParent(Item(IDC_SKINS_LIST), LBN_DBLCLK);
  EXPECT_EQ(opened, std::vector<std::string>{install_.DirText() + "\\Aquatic\\Aquatic.uis"});
}

// A list 300 pixels high: the skin list is resized just before the page
// initialises.
LRESULT CALLBACK MakeTheListTall(int code, WPARAM w, LPARAM l) {
  auto* call = reinterpret_cast<CWPSTRUCT*>(l);
  if (code == HC_ACTION && call->message == WM_INITDIALOG)
    if (HWND list = GetDlgItem(call->hwnd, IDC_SKINS_LIST))
      SetWindowPos(list, nullptr, 0, 0, 200, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return CallNextHookEx(nullptr, code, w, l);
}

TEST_F(SkinsPage, ThreeCardsFillTheList) {
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, MakeTheListTall, nullptr, GetCurrentThreadId());
  ASSERT_TRUE(page_.Create(host_.Hwnd()));
  UnhookWindowsHookEx(hook);
  WaitForBuild();
  HWND list = Item(IDC_SKINS_LIST);
  RECT window, client;
  GetWindowRect(list, &window);
  GetClientRect(list, &client);
  ASSERT_EQ(window.bottom - window.top, 300);
  // The border takes its share: the cards share the client area.
  const int itemHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(itemHeight, client.bottom / 3);
  EXPECT_LT(client.bottom - 3 * itemHeight, 3);
  // Scrolled to the end, the last screen still shows three whole cards.
  const int count = fw::ListCount(list);
  ASSERT_GT(count, 3);
  SendMessageA(list, LB_SETTOPINDEX, count - 1, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), count - 3);
}

TEST_F(SkinsPage, TheFocusedCardShowsTheFocusCue) {
  Open();
  const int w = 300, h = 70;
  skins_test::ItemCanvas plain(w, h), focused(w, h), hidden(w, h);
  plain.DrawItem(page_.Hwnd(), IDC_SKINS_LIST, 1, true);
  focused.DrawItem(page_.Hwnd(), IDC_SKINS_LIST, 1, true, ODS_FOCUS);
  hidden.DrawItem(page_.Hwnd(), IDC_SKINS_LIST, 1, true, ODS_FOCUS | ODS_NOFOCUSRECT);
  int onFrame = 0, elsewhere = 0, differsWhenHidden = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool frame = x == 1 || x == w - 2 || y == 1 || y == h - 2;
      const bool changed = plain.Pixel(x, y) != focused.Pixel(x, y);
      (frame ? onFrame : elsewhere) += changed;
      differsWhenHidden += plain.Pixel(x, y) != hidden.Pixel(x, y);
    }
  // A dotted frame just inside the card (about half its perimeter), over
  // a card that is otherwise the same.
  EXPECT_GT(onFrame, w / 2);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(differsWhenHidden, 0) << "cues hidden until the keyboard is used";
}

// Counts the refills of the skin list.
LRESULT CALLBACK CountResets(HWND hwnd, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR counter) {
  if (msg == LB_RESETCONTENT) ++*reinterpret_cast<int*>(counter);
  return DefSubclassProc(hwnd, msg, w, l);
}

TEST_F(SkinsPage, BuildsRequestedWhileOneRunsEndWithOneListOfTheLatestRequest) {
  SetSkinSetting("SkinSet2", "Carbon");
  Open();
  int refills = 0;
  SetWindowSubclass(Item(IDC_SKINS_LIST), CountResets, 1, reinterpret_cast<DWORD_PTR>(&refills));
  page_.StartCatalogueBuild();  // runs
  page_.StartCatalogueBuild();  // asked for while it runs
  page_.SetSortMode(logic::SkinSortMode::SortByAuthor);
  page_.StartCatalogueBuild();
  EXPECT_TRUE(page_.IsBuildingCatalogue());
  WaitForBuild();
  RemoveWindowSubclass(Item(IDC_SKINS_LIST), CountResets, 1);
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(page_.Catalogue().Mode(), logic::SkinSortMode::SortByAuthor);
  EXPECT_EQ(Names(), (std::vector<std::string>{" Disabled", "aquatic", "Basalt", "Carbon", "Aqua"}));
  EXPECT_EQ(fw::ListCount(Item(IDC_SKINS_LIST)), 5);
  EXPECT_EQ(SelectedName(), "Carbon");
}

TEST_F(SkinsPage, APageClosedDuringABuildIsLeftAlone) {
  auto page = std::make_unique<CMyPropertyPage1>();
  ASSERT_TRUE(page->Create(host_.Hwnd()));
  EXPECT_TRUE(page->IsBuildingCatalogue());
  page.reset();
  g_skinsPage = nullptr;
  // The worker's result arrives for a page that is gone and is dropped.
  DWORD start = GetTickCount();
  PumpUntil([&] { return GetTickCount() - start > 1500; }, 3000);
  SUCCEED();
}

TEST(SkinsPageInMainWindow, TheTitleAndTheBuildingTextShowWhileTheListIsBuilt) {
  skins_test::InitUi();
  skins_test::InstallFixture install;
  ASSERT_TRUE(skingen::WriteDemoSkins(install.Dir()));
  CMainDialog main;
  ASSERT_TRUE(main.Create(nullptr));
  ASSERT_NE(g_skinsPage, nullptr);
  EXPECT_TRUE(g_skinsPage->IsBuildingCatalogue());
  EXPECT_EQ(fw::WindowText(main.Hwnd()), "Mantlework Configuration - Building skin list...");
  EXPECT_TRUE(IsWindowVisible(g_skinsPage->Item(IDC_SKINS_BUILDING)));
  ASSERT_TRUE(PumpUntil([] { return !g_skinsPage->IsBuildingCatalogue(); }));
  EXPECT_EQ(fw::WindowText(main.Hwnd()), "Mantlework Configuration");
  EXPECT_FALSE(IsWindowVisible(g_skinsPage->Item(IDC_SKINS_BUILDING)));
  EXPECT_EQ(g_skinsPage->Catalogue().Count(), 16);
  DestroyWindow(main.Hwnd());
  g_skinsPage = nullptr;
}

}  // namespace
