// The Backgrounds page: the override boxes read and saved, the picture
// buttons' pixels, and a chosen bitmap stored at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/options/CMyPropertyPage3.h"
#include "config/resources/BackgroundsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "logic/options/BackgroundLayout.h"
#include "tests/backgrounds/BackgroundsTestSupport.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Corpus.h"

namespace {

using backgrounds_test::BoundsOf;
using backgrounds_test::Is;
using backgrounds_test::kRed;
using backgrounds_test::kBlue;
using backgrounds_test::kGreen;
namespace fs = std::filesystem;

constexpr COLORREF kWhite = RGB(255, 255, 255);

class BackgroundsPage : public testing::Test {
 protected:
  void SetUp() override { skins_test::InitUi(); }
  void TearDown() override { g_backgroundsPage = nullptr; }

  CMyPropertyPage3& Open() {
    page_ = std::make_unique<CMyPropertyPage3>();
    EXPECT_TRUE(page_->Create(host_.Hwnd()));
    ShowWindow(page_->Hwnd(), SW_SHOW);
    return *page_;
  }
  std::string Picture(const std::string& name, const std::string& bytes) const {
    const std::string path = install_.DirText() + "\\" + name;
    backgrounds_test::WriteBytes(path, bytes);
    return path;
  }
  // The button drawn at its real size.
  std::unique_ptr<testing_support::PixelCanvas> DrawButton(int id) const {
    RECT r;
    GetClientRect(page_->Item(id), &r);
    auto canvas = std::make_unique<testing_support::PixelCanvas>(r.right, r.bottom);
    backgrounds_test::DrawControl(page_->Hwnd(), id, *canvas);
    return canvas;
  }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
  std::unique_ptr<CMyPropertyPage3> page_;
};

struct BoxCase {
  const char* bitBmp;  // stored; nullptr: nothing
  const char* over2;
  bool overrideTicked, explorerTicked;
  const char* bitBmpWritten;
  const char* over2Written;
};

class BackgroundsBoxes : public BackgroundsPage, public testing::WithParamInterface<BoxCase> {};

TEST_P(BackgroundsBoxes, ReadAtCreationAndWrittenBySaveSettings) {
  const BoxCase& c = GetParam();
  if (c.bitBmp) skins_test::SetSkinSetting("bitBmp", c.bitBmp);
  if (c.over2) skins_test::SetSkinSetting("Over2", c.over2);
  CMyPropertyPage3& page = Open();
  EXPECT_EQ(g_backgroundsPage, &page);
  EXPECT_EQ(page.IsChecked(IDC_BACKGROUND_OVERRIDE), c.overrideTicked);
  EXPECT_EQ(page.IsChecked(IDC_BACKGROUND_EXPLORER_OVERRIDE), c.explorerTicked);
  EXPECT_FALSE(IsWindowVisible(page.Item(IDC_BACKGROUND_EXPLORER_OVERRIDE)));
  page.SaveSettings();
  EXPECT_EQ(skins_test::SkinSetting("bitBmp"), c.bitBmpWritten);
  EXPECT_EQ(skins_test::SkinSetting("Over2"), c.over2Written);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundsBoxes,
                         testing::Values(BoxCase{nullptr, nullptr, true, false, "0", "0"},
                                         BoxCase{"0", "1", true, true, "0", "1"},
                                         BoxCase{"1", "2", false, false, "1", "0"},
                                         BoxCase{"2", "0", false, false, "1", "0"},
                                         BoxCase{"", "", true, false, "0", "0"}));

TEST_F(BackgroundsPage, AClickOnTheBoxIsSavedOnlyBySaveSettings) {
  CMyPropertyPage3& page = Open();
  SendMessageA(page.Item(IDC_BACKGROUND_OVERRIDE), BM_CLICK, 0, 0);
  EXPECT_EQ(skins_test::SkinSetting("bitBmp"), "<missing>");
  page.SaveSettings();
  EXPECT_EQ(skins_test::SkinSetting("bitBmp"), "1");
}

TEST_F(BackgroundsPage, ExplorerButtonShowsTheTopHalfOfItsBitmap) {
  skins_test::SetSkinSetting("MWBACK", Picture("back.bmp", backgrounds_test::TwoBandBmp(400, 200, kRed, kBlue)));
  Open();
  auto canvas = DrawButton(IDC_BACKGROUND_EXPLORER);
  const int w = canvas->Width(), h = canvas->Height();
  const logic::ButtonPicture place = logic::PlaceButtonPicture(w, h, 400, 200, true);
  const RECT red = BoundsOf(*canvas, Is(kRed));
  EXPECT_EQ(red.left, place.target.x);
  EXPECT_EQ(red.top, place.target.y);
  EXPECT_EQ(red.right - red.left, std::min(400, w - 20));
  EXPECT_EQ(red.bottom - red.top, std::min(100, h - 30));
  EXPECT_EQ(BoundsOf(*canvas, Is(kBlue)).right, 0) << "the bottom half is never shown";
  // The caption is black on white on the bottom 20 rows.
  const RECT black = BoundsOf(*canvas, Is(RGB(0, 0, 0)));
  EXPECT_GE(black.top, h - 20);
  EXPECT_EQ(canvas->Pixel(1, 1), kWhite);
}

TEST_F(BackgroundsPage, SmallBitmapsKeepTheirSizeOnTheButtons) {
  const std::string small = Picture("small.bmp", backgrounds_test::BmpFile(16, 16, [](int, int) { return kGreen; }));
  skins_test::SetSkinSetting("MW", small);
  skins_test::SetSkinSetting("MWMDI", small);
  Open();
  for (int id : {IDC_BACKGROUND_DIALOG, IDC_BACKGROUND_MDI}) {
    auto canvas = DrawButton(id);
    const RECT green = BoundsOf(*canvas, Is(kGreen));
    EXPECT_EQ(green.right - green.left, 16) << id;
    EXPECT_EQ(green.bottom - green.top, 16) << id;
    EXPECT_EQ(green.left, (canvas->Width() - 16) / 2) << id;
    EXPECT_EQ(green.top, (canvas->Height() - 16 - 20) / 2) << id;
  }
}

TEST_F(BackgroundsPage, WithNothingStoredTheButtonsShowTheInstallDirectoryFiles) {
  Picture("mwmdi.bmp", backgrounds_test::BmpFile(16, 16, [](int, int) { return kGreen; }));
  Open();
  EXPECT_NE(BoundsOf(*DrawButton(IDC_BACKGROUND_MDI), Is(kGreen)).right, 0);
  // No mw.bmp: white and the caption only.
  auto canvas = DrawButton(IDC_BACKGROUND_DIALOG);
  const RECT notWhite = BoundsOf(*canvas, [](COLORREF c) { return c != kWhite; });
  EXPECT_GE(notWhite.top, canvas->Height() - 20);
}

TEST_F(BackgroundsPage, EveryCorpusFileOnEveryButtonWithoutACrash) {
  MW_REQUIRE_CORPUS();
  Open();
  for (const char* group : {"g", "q", "b"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(MW_CORPUS_DIR) / "bmp" / group)) {
      const std::string path = entry.path().string();
      for (const char* key : {"MW", "MWMDI", "MWBACK"}) skins_test::SetSkinSetting(key, path);
      for (int id : {IDC_BACKGROUND_DIALOG, IDC_BACKGROUND_MDI, IDC_BACKGROUND_EXPLORER}) DrawButton(id);
    }
  }
  // A pixel offset past the end of the file, which the platform's own
  // loader does not survive.
  std::string bytes = backgrounds_test::TwoBandBmp(8, 8, kRed, kRed);
  bytes[10] = '\xF0', bytes[11] = '\xFF', bytes[12] = '\xFF', bytes[13] = '\x7F';
  skins_test::SetSkinSetting("MW", Picture("far.bmp", bytes));
  auto canvas = DrawButton(IDC_BACKGROUND_DIALOG);
  EXPECT_EQ(BoundsOf(*canvas, Is(kRed)).right, 0);
}

// The real main window: a bitmap chosen on the page is stored at once and
// stays when the main window is then cancelled; the boxes are not saved.
TEST_F(BackgroundsPage, AChosenFileIsStoredAtOnceAndSurvivesCancel) {
  const std::string chosen = Picture("chosen.bmp", backgrounds_test::TwoBandBmp(40, 40, kRed, kBlue));
  CMainDialog main;
  ASSERT_TRUE(main.Create(nullptr));
  ShowWindow(main.Hwnd(), SW_SHOW);
  SendMessageA(main.Item(1001), BM_CLICK, 0, 0);  // the Backgrounds rail button
  ASSERT_NE(g_backgroundsPage, nullptr);
  bool shown = false;
  skins_test::WhenWindowAppears("Select Bitmap Image...", [&](HWND system) {
    shown = true;
    EXPECT_EQ(backgrounds_test::DialogFolder(system), install_.DirText());
    backgrounds_test::TypeFileName(system, chosen);
    backgrounds_test::PressOpen(system);
  });
  SendMessageA(g_backgroundsPage->Item(IDC_BACKGROUND_MDI), BM_CLICK, 0, 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(skins_test::SkinSetting("MWMDI"), chosen);
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  EXPECT_EQ(std::string(folder), install_.DirText());
  SendMessageA(main.Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_EQ(main.Hwnd(), nullptr);
  EXPECT_EQ(skins_test::SkinSetting("MWMDI"), chosen);
  EXPECT_EQ(skins_test::SkinSetting("bitBmp"), "<missing>");
}

}  // namespace
