#include "config/shell/CMainDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductInfo.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CAboutDlg.h"
#include "framework/Canvas.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "tests/support/ActivationRecorder.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextFit.h"

namespace {

constexpr int kRail[] = {1000, 1005, 1001, 1002, 1003};

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::InitUiThread();
    fw::SetShellOpenHook([this](HWND, const std::string& target) {
      opened_.push_back(target);
      return true;
    });
    ASSERT_TRUE(main_.Create(nullptr));
  }
  void TearDown() override { fw::SetShellOpenHook(nullptr); }

  HWND Item(int id) const { return main_.Item(id); }
  void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
  fw::Dialog& Page(int index) { return main_.PageHost()->Sheet().Page(index); }

  // Draws rail button `id` into a canvas as the main window would.
  std::unique_ptr<fw::Canvas> DrawRailButton(int id, UINT state = 0) {
    RECT r;
    GetClientRect(Item(id), &r);
    auto canvas = std::make_unique<fw::Canvas>(nullptr, r.right, r.bottom);
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_BUTTON;
    d.CtlID = id;
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = state;
    d.hwndItem = Item(id);
    d.hDC = canvas->Dc();
    d.rcItem = r;
    SendMessageA(main_.Hwnd(), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&d));
    return canvas;
  }
  bool DrawnSelected(int id) {
    auto canvas = DrawRailButton(id);
    // Inside the left edge of the rounded rectangle, level with the text.
    COLORREF inside = GetPixel(canvas->Dc(), 4, canvas->Height() / 2);
    EXPECT_TRUE(inside == RGB(255, 255, 255) || inside == RGB(128, 128, 128)) << std::hex << inside;
    return inside == RGB(255, 255, 255);
  }

  testing_support::RegistrySandbox sandbox_;
  std::vector<std::string> opened_;
  CMainDialog main_;
};

TEST_F(MainDialogTest, StartsOnTheSkinsPageWithOnlyItsPointerSet) {
  EXPECT_EQ(g_mainWindow, &main_);
  EXPECT_EQ(g_selectedRailButton, Item(1000));
  ASSERT_NE(main_.PageHost(), nullptr);
  EXPECT_EQ(main_.PageHost()->Sheet().ActivePage(), 0);
  EXPECT_TRUE(IsWindowVisible(Page(0).Hwnd()));
  EXPECT_NE(g_skinsPage, nullptr);
  EXPECT_EQ(g_settingsPage, nullptr);
  EXPECT_EQ(g_backgroundsPage, nullptr);
  EXPECT_EQ(g_systemPage, nullptr);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(Page(i).Hwnd(), nullptr) << "page " << i;
  EXPECT_NE(g_whiteBrush, nullptr);
}

TEST_F(MainDialogTest, SkinsButtonIsDrawnSelectedAndTheOthersGrey) {
  EXPECT_TRUE(DrawnSelected(1000));
  for (int id : {1005, 1001, 1002, 1003}) EXPECT_FALSE(DrawnSelected(id)) << id;
}

TEST_F(MainDialogTest, SelectedCaptionIsBlackAndOthersWhite) {
  auto hasTextColour = [&](int id, COLORREF colour) {
    auto canvas = DrawRailButton(id);
    for (int y = canvas->Height() / 2 + 8; y < canvas->Height(); ++y)
      for (int x = 7; x < canvas->Width() - 7; ++x)
        if (GetPixel(canvas->Dc(), x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(hasTextColour(1000, RGB(0, 0, 0)));
  EXPECT_FALSE(hasTextColour(1000, RGB(255, 255, 255)) && !hasTextColour(1000, RGB(0, 0, 0)));
  EXPECT_TRUE(hasTextColour(1003, RGB(255, 255, 255)));
  EXPECT_FALSE(hasTextColour(1003, RGB(0, 0, 0)));
}

TEST_F(MainDialogTest, RailButtonsShowTheirPagesAndCreateEachWindowOnce) {
  const int pageOf[] = {0, 1, 2, 3, 4};
  std::vector<HWND> first(5);
  for (int i = 0; i < 5; ++i) {
    Click(kRail[i]);
    int page = pageOf[i];
    EXPECT_EQ(main_.PageHost()->Sheet().ActivePage(), page);
    ASSERT_NE(Page(page).Hwnd(), nullptr);
    first[page] = Page(page).Hwnd();
    for (int other = 0; other < 5; ++other) {
      if (other != page && Page(other).Hwnd()) {
        EXPECT_FALSE(IsWindowVisible(Page(other).Hwnd()));
      }
    }
    EXPECT_TRUE(DrawnSelected(kRail[i]));
    if (i > 0) {
      EXPECT_FALSE(DrawnSelected(kRail[i - 1]));
    }
  }
  EXPECT_EQ(g_settingsPage, static_cast<void*>(&Page(1)));
  EXPECT_EQ(g_backgroundsPage, static_cast<void*>(&Page(2)));
  EXPECT_EQ(g_systemPage, static_cast<void*>(&Page(4)));
  Click(1003);
  Click(1000);
  Click(1000);  // the selected button again shows its page again
  EXPECT_EQ(main_.PageHost()->Sheet().ActivePage(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Page(i).Hwnd(), first[i]) << "page " << i << " was made again";
}

// The captions are drawn over the lower part of the picture cell; a
// two-line one ("Per Application") must not cover any of its picture.
TEST_F(MainDialogTest, CaptionsLeaveTheRailPicturesWhole) {
  struct Button {
    int id, normalBitmap, selectedBitmap;
  } buttons[] = {{1000, 131, 132}, {1005, 134, 133}, {1001, 135, 136}, {1002, 130, 129}, {1003, 138, 137}};
  for (const Button& b : buttons)
    for (bool selected : {false, true}) {
      Click(selected ? b.id : (b.id == 1000 ? 1005 : 1000));
      auto drawn = DrawRailButton(b.id);
      fw::Bitmap bitmap(LoadBitmapA(GetModuleHandleA(nullptr),
                                    MAKEINTRESOURCEA(selected ? b.selectedBitmap : b.normalBitmap)));
      ASSERT_TRUE(bitmap);
      fw::Canvas picture(nullptr, 40, 39);
      {
        fw::MemoryDc source(CreateCompatibleDC(picture.Dc()));
        fw::SelectScope in(source.Get(), bitmap.Get());
        BitBlt(picture.Dc(), 0, 0, 40, 39, source.Get(), 0, 0, SRCCOPY);
      }
      const COLORREF background = selected ? RGB(255, 255, 255) : RGB(128, 128, 128);
      int covered = 0, firstRow = -1;
      for (int y = 0; y < 39; ++y)
        for (int x = 0; x < 40; ++x) {
          const COLORREF want = GetPixel(picture.Dc(), x, y);
          if (want != background && GetPixel(drawn->Dc(), drawn->Width() / 2 - 20 + x, 10 + y) != want) {
            if (covered++ == 0) firstRow = y;
          }
        }
      EXPECT_EQ(covered, 0) << "button " << b.id << (selected ? " selected" : " normal") << ", from row "
                            << firstRow << " of the picture";
    }
}

TEST_F(MainDialogTest, RailFontFollowsTheRailWidth) {
  EXPECT_EQ(CMainDialog::RailFontHeight(96), 14);
  EXPECT_EQ(CMainDialog::RailFontHeight(120), 17);
}

TEST_F(MainDialogTest, HelpOpensFilesOfTheProgramFolderByFullPath) {
  const std::string folder = fw::ProgramFolder() + "\\";
  Click(7);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], folder + "mw.chm");
  opened_.clear();
  // F1 on a page, and F1 after a rail click (the focus on the rail button,
  // so the main window gets the request): both mean the page shown.
  for (int i = 0; i < 5; ++i) {
    Click(kRail[i]);
    HELPINFO info{sizeof info, HELPINFO_WINDOW, 0, Page(i).Hwnd(), 0, {0, 0}};
    SendMessageA(Page(i).Hwnd(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    HELPINFO onRail{sizeof onRail, HELPINFO_WINDOW, kRail[i], Item(kRail[i]), 0, {0, 0}};
    SendMessageA(main_.Hwnd(), WM_HELP, 0, reinterpret_cast<LPARAM>(&onRail));
  }
  ASSERT_EQ(opened_.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(opened_[i], folder + "mwconfig" + std::to_string(i / 2 + 1) + ".chm");
}

TEST_F(MainDialogTest, PagesKeepTheirCaptionsAsWindowTextWithoutATitleBar) {
  const char* captions[] = {"SKINS PAGE", "Settings Page", "Background Page", "Per Application Page", "System"};
  for (int i = 0; i < 5; ++i) {
    Click(kRail[i]);
    EXPECT_EQ(fw::WindowText(Page(i).Hwnd()), captions[i]);
    const LONG_PTR style = GetWindowLongPtrA(Page(i).Hwnd(), GWL_STYLE);
    EXPECT_NE(style & WS_CHILD, 0) << captions[i];
    EXPECT_NE(style & WS_CAPTION, WS_CAPTION) << captions[i];
    RECT window, client;
    GetWindowRect(Page(i).Hwnd(), &window);
    GetClientRect(Page(i).Hwnd(), &client);
    EXPECT_EQ(window.bottom - window.top, client.bottom) << "no title bar on " << captions[i];
  }
}

// Activated while still hidden, the window would keep an inactive caption.
TEST(MainDialogActivation, TheMainWindowIsActivatedOnlyOnceItShows) {
  fw::InitUiThread();
  testing_support::RegistrySandbox sandbox;
  testing_support::ActivationRecorder recorder("Mantlework Configuration");
  CMainDialog main;
  ASSERT_TRUE(main.Create(nullptr));
  fw::PumpMessagesUntil([] { return false; }, 300);
  ASSERT_FALSE(recorder.Activations().empty());
  for (const auto& a : recorder.Activations()) EXPECT_TRUE(a.visible) << "caption activated while hidden";
  EXPECT_TRUE(recorder.Activations().back().active);
  EXPECT_EQ(GetActiveWindow(), main.Hwnd());
  EXPECT_EQ(GetFocus(), main.Item(1000)) << "the keyboard starts on the Skins rail button";
}

// Space on the focused control repeats what the user just did; it must
// never land on "Apply Changes" after choosing a page.
TEST_F(MainDialogTest, TheKeyboardFocusStaysWhereTheUserWas) {
  SetForegroundWindow(main_.Hwnd());
  EXPECT_EQ(GetFocus(), Item(1000)) << "starts on the rail button of the page shown";
  for (int id : kRail) {
    SetFocus(Item(id));  // as the mouse press does
    Click(id);
    EXPECT_EQ(GetFocus(), Item(id));
  }
  // A page command hands the focus back to the main window: a page's
  // control keeps it.
  Click(1000);
  HWND list = GetDlgItem(Page(0).Hwnd(), 1008);
  SetFocus(list);
  FocusMainWindow();
  EXPECT_EQ(GetFocus(), list);
  // Deactivation keeps it too.
  SendMessageA(main_.Hwnd(), WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(GetFocus(), list);
}

TEST_F(MainDialogTest, AFocusedRailButtonShowsTheFocusCue) {
  auto pixels = [](const fw::Canvas& c) {
    std::vector<COLORREF> all;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) all.push_back(GetPixel(c.Dc(), x, y));
    return all;
  };
  for (int id : {1000, 1003}) {  // selected (white) and not (grey)
    const auto plain = pixels(*DrawRailButton(id));
    const auto focused = pixels(*DrawRailButton(id, ODS_FOCUS));
    const auto hidden = pixels(*DrawRailButton(id, ODS_FOCUS | ODS_NOFOCUSRECT));
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) changed += plain[i] != focused[i];
    // A dotted frame: about half the pixels of its perimeter.
    EXPECT_GT(changed, 100) << id;
    EXPECT_EQ(hidden, plain) << id << ": cues hidden until the keyboard is used";
  }
}

TEST_F(MainDialogTest, SystemMenuHasTheAboutItem) {
  HMENU menu = GetSystemMenu(main_.Hwnd(), FALSE);
  char text[64] = {};
  ASSERT_GT(GetMenuStringA(menu, 16, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_STREQ(text, "&About...");
}

// The About box names the version the build stamps into the programs and
// shows the maker's whole notice, not a clipped one.
TEST_F(MainDialogTest, AboutBoxShowsTheVersionAndTheWholeNotice) {
  CAboutDlg about;
  ASSERT_TRUE(about.Create(main_.Hwnd()));
  ShowWindow(about.Hwnd(), SW_SHOW);
  EXPECT_EQ(about.ItemText(kAboutVersionText), "Version " MW_VERSION_TEXT);
  const std::string notice = about.ItemText(kAboutCopyrightText);
  EXPECT_NE(notice.find(MW_COMPANY_NAME), std::string::npos) << notice;
  EXPECT_EQ(notice.substr(notice.size() - 20), "All rights reserved.");
  for (int id : {kAboutVersionText, kAboutCopyrightText})
    EXPECT_TRUE(testing_support::TextFitsControl(about.Item(id))) << about.ItemText(id);
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  testing_support::SaveWindowShot(about.Hwnd(), MW_BINARY_DIR "/screens/config-about.bmp");
  DestroyWindow(about.Hwnd());
}

TEST_F(MainDialogTest, ListsOfThePagesAreWhiteExceptOnBackgrounds) {
  for (int i : {0, 1, 3, 4}) {
    Click(kRail[i]);
    EXPECT_EQ(SendMessageA(Page(i).Hwnd(), WM_CTLCOLORLISTBOX, 0, 0), reinterpret_cast<LRESULT>(g_whiteBrush));
  }
  Click(1001);
  EXPECT_NE(SendMessageA(Page(2).Hwnd(), WM_CTLCOLORLISTBOX, 0, 0), reinterpret_cast<LRESULT>(g_whiteBrush));
}

TEST_F(MainDialogTest, CommandButtonsStayAboveThePageHost) {
  // Every command button must be the window found at its own centre.
  for (int id : {3, 4, 5, 6, 7}) {
    RECT r;
    GetWindowRect(Item(id), &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(main_.Hwnd(), &centre);
    EXPECT_EQ(ChildWindowFromPointEx(main_.Hwnd(), centre, CWP_SKIPINVISIBLE), Item(id)) << id;
  }
  // The rail buttons are not covered by the disabled rail background.
  for (int id : kRail) {
    RECT r;
    GetWindowRect(Item(id), &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ScreenToClient(main_.Hwnd(), &centre);
    EXPECT_EQ(ChildWindowFromPointEx(main_.Hwnd(), centre, CWP_SKIPINVISIBLE), Item(id)) << id;
  }
}

TEST_F(MainDialogTest, EscapeEndsTheMainWindow) {
  SendMessageA(main_.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_EQ(main_.Hwnd(), nullptr);
  EXPECT_EQ(main_.Result(), IDCANCEL);
  EXPECT_EQ(g_skinsPage, nullptr);
  EXPECT_EQ(g_whiteBrush, nullptr);
}

TEST_F(MainDialogTest, ScreenshotsOfEachPage) {
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  const char* names[] = {"skins", "settings", "backgrounds", "perapp", "system"};
  SetForegroundWindow(main_.Hwnd());
  for (int i = 0; i < 5; ++i) {
    Click(kRail[i]);
    fw::PumpMessagesUntil([] { return false; }, 500);
    std::string path = std::string(MW_BINARY_DIR "/screens/main-") + names[i] + ".bmp";
    EXPECT_TRUE(testing_support::SaveWindowShot(main_.Hwnd(), path));
  }
}

}  // namespace
