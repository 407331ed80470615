// The preview dialog against recording stand-ins of the engine's library
// (no engine runs here): how the entry points are called, that a missing
// library or entry point stops the preview before anything is loaded, and
// the colour and transparent-copy helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "config/skins/CSkinPreviewDlg.h"
#include "config/skins/SkinPreview.h"
#include "framework/Canvas.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "tests/preview/PreviewWatcher.h"
#include "tests/preview/RecordingSkinLibrary.h"

namespace preview_tests {
namespace {

constexpr int kPicture = 1034;

struct ShownMessage {
  std::string text, caption;
  UINT flags;
};

std::string TempFile(const std::string& name, const std::string& text) {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

class PreviewLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::InitUiThread();
    ASSERT_EQ(GetModuleHandleA("Mwskin.dll"), nullptr) << "an engine put its library here";
    fw::SetMessageHook([this](HWND, const std::string& text, const std::string& caption, UINT flags) {
      shown_.push_back({text, caption, flags});
      return IDOK;
    });
  }
  void TearDown() override {
    fw::SetMessageHook(nullptr);
    if (library_) FreeLibrary(library_);
  }
  RecordedSkinLibraryCalls* Load(const char* path) {
    library_ = LoadLibraryA(WindowsPath(path).c_str());
    EXPECT_NE(library_, nullptr) << path;
    if (!library_) return nullptr;
    auto calls = reinterpret_cast<RecordedCallsFn>(reinterpret_cast<void*>(GetProcAddress(library_, "RecordedCalls")));
    return calls ? calls() : nullptr;
  }
  void ExpectNotRunningMessage() {
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, "For the preview to work, Mantlework must be running on the machine");
    EXPECT_EQ(shown_[0].caption, "Mantlework not running");
    EXPECT_EQ(shown_[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
  }

  std::vector<ShownMessage> shown_;
  HMODULE library_ = nullptr;
  std::string skinFile_ = TempFile("mw-preview-skin.uis", "[Colours]\r\nButtonFace=1 2 3\r\nBackground=4 5 6\r\n");
};

TEST_F(PreviewLibraryTest, WithoutTheLibraryTheErrorIsShownAndTheDialogCloses) {
  PreviewWatcher watcher;
  CSkinPreviewDlg dialog(skinFile_);
  EXPECT_EQ(dialog.RunModal(nullptr), IDCANCEL);
  ExpectNotRunningMessage();
  EXPECT_TRUE(watcher.Shown().empty()) << "the dialog never shows";
  EXPECT_FALSE(dialog.IsBound());
  EXPECT_EQ(dialog.ControlBrush(), nullptr);
  EXPECT_EQ(GetModuleHandleA("Mwskin.dll"), nullptr) << "the preview never loads the library itself";
}

TEST_F(PreviewLibraryTest, ALibraryWithoutOneEntryPointCountsAsMissing) {
  RecordedSkinLibraryCalls* calls = Load(MW_PARTIAL_SKIN_DLL);
  ASSERT_NE(calls, nullptr);
  PreviewWatcher watcher;
  CSkinPreviewDlg dialog(skinFile_);
  EXPECT_EQ(dialog.RunModal(nullptr), IDCANCEL);
  ExpectNotRunningMessage();
  EXPECT_TRUE(watcher.Shown().empty());
  EXPECT_EQ(calls->loads, 0) << "nothing is loaded";
  EXPECT_EQ(calls->destroys, 0) << "and nothing released";
}

TEST_F(PreviewLibraryTest, EntryPointsAreCalledAsTheEngineExpects) {
  RecordedSkinLibraryCalls* calls = Load(MW_RECORDING_SKIN_DLL);
  ASSERT_NE(calls, nullptr);
  {
    CSkinPreviewDlg dialog(skinFile_);
    ASSERT_NE(dialog.Create(nullptr), nullptr);
    EXPECT_TRUE(dialog.IsBound());
    EXPECT_EQ(calls->loads, 1);
    EXPECT_STREQ(calls->lastPath, skinFile_.c_str());
    EXPECT_EQ(dialog.BackgroundColour(), RGB(4, 5, 6));
    LOGBRUSH brush{};
    ASSERT_TRUE(GetObjectA(dialog.ControlBrush(), sizeof brush, &brush));
    EXPECT_EQ(brush.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(SendMessageA(dialog.Hwnd(), WM_CTLCOLORSTATIC, 0, 0), reinterpret_cast<LRESULT>(dialog.ControlBrush()));

    // Draw the picture as the control would be drawn, into a canvas of ours.
    RECT item{0, 0, 300, 200};
    fw::Canvas target(nullptr, 300, 200);
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_BUTTON;
    d.CtlID = kPicture;
    d.itemAction = ODA_DRAWENTIRE;
    d.hwndItem = dialog.Item(kPicture);
    d.hDC = target.Dc();
    d.rcItem = item;
    calls->draws = 0;
    SendMessageA(dialog.Hwnd(), WM_DRAWITEM, kPicture, reinterpret_cast<LPARAM>(&d));
    ASSERT_EQ(calls->draws, 2);
    const int states[] = {2, 1};  // the rear window first, then the front one
    for (int i = 0; i < 2; ++i) {
      const RecordedDraw& draw = calls->drawn[i];
      EXPECT_EQ(draw.window, dialog.Hwnd());
      EXPECT_EQ(draw.flags, 0);
      EXPECT_EQ(draw.style, 1);
      EXPECT_EQ(draw.state, states[i]);
      EXPECT_EQ(draw.parts, 133);
      EXPECT_EQ(draw.frame.left, 0);
      EXPECT_EQ(draw.frame.top, 0);
      EXPECT_EQ(draw.frame.right, 260);
      EXPECT_EQ(draw.frame.bottom, 170);
      EXPECT_NE(draw.dc, target.Dc()) << "frames are drawn off screen";
    }
    // The green frames at their offsets: the rear at (10, -10), the front at (30, 20).
    EXPECT_EQ(GetPixel(target.Dc(), 15, 0), RGB(0, 90, 0));
    EXPECT_EQ(GetPixel(target.Dc(), 5, 5), RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(target.Dc(), 295, 195), RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(target.Dc(), 280, 180), RGB(0, 90, 0));
    EXPECT_EQ(calls->destroys, 0);
    SendMessageA(dialog.Item(IDCANCEL), BM_CLICK, 0, 0);  // "Close Preview"
    EXPECT_EQ(dialog.Hwnd(), nullptr);
    EXPECT_EQ(calls->destroys, 1) << "the skin is released when the dialog closes";
  }
  EXPECT_EQ(calls->destroys, 1) << "and only once";
}

TEST_F(PreviewLibraryTest, TheLibraryGetsAtMost255CharactersOfThePath) {
  RecordedSkinLibraryCalls* calls = Load(MW_RECORDING_SKIN_DLL);
  ASSERT_NE(calls, nullptr);
  const std::string longPath = "C:\\" + std::string(300, 'x') + ".uis";
  CSkinPreviewDlg dialog(longPath);
  ASSERT_NE(dialog.Create(nullptr), nullptr);
  EXPECT_EQ(std::strlen(calls->lastPath), 255u);
  EXPECT_EQ(std::string(calls->lastPath), longPath.substr(0, 255));
  // A dialog object that goes while its window is open releases as well.
  auto open = std::make_unique<CSkinPreviewDlg>(longPath);
  ASSERT_NE(open->Create(nullptr), nullptr);
  const int before = calls->destroys;
  open.reset();
  EXPECT_EQ(calls->destroys, before + 1);
}

TEST(ReadUisColour, ReadsTheColoursSectionOrFallsBackToTheSystemColour) {
  const std::string file = TempFile("mw-colours.uis",
                                    "[Colours]\r\nA=192 192 192\r\nB=1 2 3\r\nC=255\r\nD=10 20\r\nE=\r\n");
  struct Case {
    const char* key;
    COLORREF colour;
  } cases[] = {
      {"A", RGB(192, 192, 192)},
      {"B", RGB(1, 2, 3)},
      {"C", RGB(255, 255, 55)},
      {"D", RGB(10, 20, 20)},
      {"E", GetSysColor(COLOR_DESKTOP)},        // empty value
      {"Missing", GetSysColor(COLOR_DESKTOP)},  // no key
  };
  for (const Case& c : cases) EXPECT_EQ(ReadUisColour(c.key, file, COLOR_DESKTOP), c.colour) << c.key;
  EXPECT_EQ(ReadUisColour("ButtonFace", file, COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ReadUisColour("A", "C:\\no such folder\\x.uis", COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

TEST(TransparentCopy, EveryPixelButMagentaReplacesTheDestination) {
  const COLORREF source[] = {RGB(255, 0, 255), RGB(254, 0, 255), RGB(255, 1, 255), RGB(0, 0, 0),
                             RGB(255, 255, 255), RGB(12, 34, 56)};
  const int n = static_cast<int>(std::size(source));
  fw::Canvas from(nullptr, n, 1);
  for (int x = 0; x < n; ++x) SetPixel(from.Dc(), x, 0, source[x]);
  fw::Canvas to(nullptr, n + 4, 3);
  to.Fill(RGB(7, 8, 9));
  SetBkColor(to.Dc(), RGB(1, 1, 1));
  SetTextColor(to.Dc(), RGB(2, 2, 2));
  TransparentCopy(to.Dc(), 2, 1, n, 1, from.Dc(), 0, 0);
  for (int x = 0; x < n; ++x)
    EXPECT_EQ(GetPixel(to.Dc(), x + 2, 1), x == 0 ? RGB(7, 8, 9) : source[x]) << x;
  // Nothing outside the rectangle changes.
  for (int x = 0; x < n + 4; ++x) {
    EXPECT_EQ(GetPixel(to.Dc(), x, 0), RGB(7, 8, 9));
    EXPECT_EQ(GetPixel(to.Dc(), x, 2), RGB(7, 8, 9));
  }
  EXPECT_EQ(GetBkColor(to.Dc()), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(to.Dc()), RGB(0, 0, 0));
}

TEST(TransparentCopy, APartlyOutsideRectangleIsClipped) {
  fw::Canvas from(nullptr, 4, 4);
  from.Fill(RGB(10, 20, 30));
  SetPixel(from.Dc(), 1, 3, RGB(255, 0, 255));
  fw::Canvas to(nullptr, 4, 4);
  to.Fill(RGB(200, 200, 200));
  TransparentCopy(to.Dc(), 1, -2, 4, 4, from.Dc(), 0, 0);
  EXPECT_EQ(GetPixel(to.Dc(), 0, 0), RGB(200, 200, 200));  // left of the copy
  EXPECT_EQ(GetPixel(to.Dc(), 1, 0), RGB(10, 20, 30));     // source row 2
  EXPECT_EQ(GetPixel(to.Dc(), 2, 1), RGB(200, 200, 200));   // source (1, 3) is magenta
  EXPECT_EQ(GetPixel(to.Dc(), 3, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(to.Dc(), 1, 2), RGB(200, 200, 200));   // below the copy
}

}  // namespace
}  // namespace preview_tests
