// The skin preview with the stand-in engine running: its global hook has
// put Mwskin.dll into this process, and the preview borrows the library's
// drawing. Skins are written by the tests; two of them are photographed.
#include <gtest/gtest.h>

#include <memory>

#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/skins/CSkinPreviewDlg.h"
#include "config/skins/SkinFiles.h"
#include "config/skins/SkinPreview.h"
#include "framework/Canvas.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "tests/apply/SkinWorld.h"
#include "tests/apply/SkinsPageDriver.h"
#include "tests/preview/PreviewWatcher.h"
#include "tests/standins/engine/driver/EngineProcess.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"

namespace preview_tests {
namespace {

using apply_tests::Bmp24;
using apply_tests::SkinWorld;
using apply_tests::TitlePicture;

constexpr int kPicture = 1034;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGlassBackground = RGB(0, 96, 128);
constexpr COLORREF kGlassFace = RGB(212, 208, 200);
constexpr COLORREF kEmberFace = RGB(236, 222, 206);

using LoadUisFileFn = int(WINAPI*)(char*);
using DrawWindowFrameFn = int(WINAPI*)(HWND, int, int, int, int, RECT, HDC);

// The pixels of a canvas, row by row.
std::vector<COLORREF> PixelsOf(const fw::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<DWORD> bits(static_cast<std::size_t>(w) * h);
  GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, h, bits.data(), &info, DIB_RGB_COLORS);
  std::vector<COLORREF> pixels(bits.size());
  for (std::size_t i = 0; i < bits.size(); ++i)
    pixels[i] = RGB((bits[i] >> 16) & 0xFF, (bits[i] >> 8) & 0xFF, bits[i] & 0xFF);
  return pixels;
}

class PreviewDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new testing_support::EngineProcess;
    ASSERT_TRUE(engine_->Start());
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
  }

  void SetUp() override {
    fw::InitUiThread();
    // The engine's hook reaches this thread with its next message.
    PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
    ASSERT_TRUE(fw::PumpMessagesUntil([] { return GetModuleHandleA("Mwskin.dll") != nullptr; }, 5000));
    HMODULE library = GetModuleHandleA("Mwskin.dll");
    draw_ = reinterpret_cast<DrawWindowFrameFn>(reinterpret_cast<void*>(GetProcAddress(library, "DrawWindowFrameOwn")));
    ASSERT_NE(draw_, nullptr);
    fw::SetMessageHook([this](HWND, const std::string& text, const std::string& caption, UINT flags) {
      shown_.push_back(caption + "|" + text + "|" + std::to_string(flags));
      return IDOK;
    });
    WriteSkins();
  }
  void TearDown() override { fw::SetMessageHook(nullptr); }

  void WriteSkins() {
    const std::string glassColours = "[Colours]\r\nButtonFace=212 208 200\r\nBackground=0 96 128\r\n";
    world_.Write("Glass\\title.bmp", TitlePicture(RGB(90, 150, 235), RGB(20, 60, 160), RGB(200, 205, 215),
                                                  RGB(150, 158, 172)));
    world_.Write("Glass\\green.bmp", TitlePicture(RGB(120, 210, 120), RGB(20, 110, 40), RGB(200, 215, 200),
                                                  RGB(150, 170, 152)));
    world_.AddSkin("Glass", "Glass", "top=Glass\\title.bmp\r\nTopFrame=2\r\n", glassColours);
    world_.Write("Glass\\Glass.SSD",
                 "[SkinStyles]\r\nNumber=2\r\n[SkinStyle1]\r\nName=Green\r\nSkin=Glass_Green.uis\r\n");
    world_.Write("Glass\\Glass_Green.uis",
                 "[TitlebarSkin]\r\nSkinName=Glass Green\r\n[Personality]\r\ntop=Glass\\green.bmp\r\nTopFrame=2\r\n"
                 "ButtonCount=3\r\n" + glassColours);
    world_.Write("Ember\\title.bmp", TitlePicture(RGB(250, 170, 70), RGB(190, 60, 20), RGB(222, 196, 176),
                                                  RGB(180, 150, 130)));
    world_.AddSkin("Ember", "Ember", "top=Ember\\title.bmp\r\nTopFrame=2\r\n",
                   "[Colours]\r\nButtonFace=236 222 206\r\n");
    // A Basic skin: a title picture of its own kind and no "ButtonCount".
    world_.Write("Basic\\Basic.uis", "[TitlebarSkin]\r\nSkinName=Basic\r\nActiveTitle=Basic\\t.bmp\r\n");
    // Only the style file of Half lacks "ButtonCount"; only Flat's own file does.
    world_.AddSkin("Half", "Half");
    world_.Write("Half\\Half.SSD", "[SkinStyles]\r\nNumber=2\r\n[SkinStyle1]\r\nSkin=Half_B.uis\r\n");
    world_.Write("Half\\Half_B.uis", "[TitlebarSkin]\r\nSkinName=Half B\r\n");
    world_.Write("Flat\\Flat.uis", "[TitlebarSkin]\r\nSkinName=Flat\r\n");
    world_.Write("Flat\\Flat.SSD", "[SkinStyles]\r\nNumber=2\r\n[SkinStyle1]\r\nSkin=Flat_B.uis\r\n");
    world_.Write("Flat\\Flat_B.uis", "[TitlebarSkin]\r\nSkinName=Flat B\r\n[Personality]\r\nButtonCount=2\r\n");
  }

  // A preview dialog shown on the screen, and its picture drawn into a canvas.
  std::unique_ptr<CSkinPreviewDlg> OpenPreview(const std::string& folder, int style) {
    auto dialog = std::make_unique<CSkinPreviewDlg>(ResolveSkinFile(folder, style));
    EXPECT_NE(dialog->Create(nullptr), nullptr);
    ShowWindow(dialog->Hwnd(), SW_SHOW);
    SetForegroundWindow(dialog->Hwnd());
    UpdateWindow(dialog->Hwnd());
    return dialog;
  }
  std::unique_ptr<fw::Canvas> DrawPicture(const CSkinPreviewDlg& dialog) {
    RECT r;
    GetClientRect(dialog.Item(kPicture), &r);
    auto canvas = std::make_unique<fw::Canvas>(nullptr, r.right, r.bottom);
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_BUTTON;
    d.CtlID = kPicture;
    d.itemAction = ODA_DRAWENTIRE;
    d.hwndItem = dialog.Item(kPicture);
    d.hDC = canvas->Dc();
    d.rcItem = r;
    SendMessageA(dialog.Hwnd(), WM_DRAWITEM, kPicture, reinterpret_cast<LPARAM>(&d));
    return canvas;
  }
  // One frame drawn by the library alone on `fill`.
  std::unique_ptr<fw::Canvas> DrawFrame(HWND window, int w, int h, int state, COLORREF fill) {
    auto canvas = std::make_unique<fw::Canvas>(nullptr, w, h);
    canvas->Fill(fill);
    draw_(window, 0, 1, state, 133, RECT{0, 0, w - 40, h - 30}, canvas->Dc());
    return canvas;
  }

  static testing_support::EngineProcess* engine_;
  DrawWindowFrameFn draw_ = nullptr;
  std::vector<std::string> shown_;
  testing_support::RegistrySandbox sandbox_;
  SkinWorld world_;
};

testing_support::EngineProcess* PreviewDialogTest::engine_ = nullptr;

TEST_F(PreviewDialogTest, TheFrontWindowIsLaidOverTheRearOneWhichShowsThroughItsKeyPixels) {
  auto dialog = OpenPreview("Glass", 1);
  ASSERT_TRUE(dialog->IsBound());
  const auto picture = DrawPicture(*dialog);
  const int w = picture->Width(), h = picture->Height();

  // The same scene composed here pixel by pixel from the library's frames.
  const auto rear = PixelsOf(*DrawFrame(dialog->Hwnd(), w, h, 2, kGlassBackground));
  const auto front = PixelsOf(*DrawFrame(dialog->Hwnd(), w, h, 1, kMagenta));
  std::vector<COLORREF> expected(static_cast<std::size_t>(w) * h, kGlassBackground);
  auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x - 10 >= 0 && y + 10 < h) expected[at(x, y)] = rear[at(x - 10, y + 10)];
      if (x - 30 >= 0 && y - 20 >= 0 && front[at(x - 30, y - 20)] != kMagenta)
        expected[at(x, y)] = front[at(x - 30, y - 20)];
    }
  const auto actual = PixelsOf(*picture);
  int differing = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) differing += actual[i] != expected[i];
  EXPECT_EQ(differing, 0) << "of " << actual.size() << " pixels";

  // The front title's rounded corner is a key: there the rear window shows.
  ASSERT_EQ(front[at(0, 0)], kMagenta);
  EXPECT_EQ(actual[at(30, 20)], rear[at(20, 30)]);
  EXPECT_NE(actual[at(30, 20)], kGlassBackground);
  // The style's green title, not the skin's own blue one, in front.
  const COLORREF title = actual[at(30 + 60, 20 + 4)];  // above the caption text
  EXPECT_GT(GetGValue(title), GetBValue(title) + 40) << std::hex << title;
  // The skin's background around the windows.
  EXPECT_EQ(actual[at(w - 2, h - 2)], kGlassBackground);
}

TEST_F(PreviewDialogTest, ColoursComeFromTheSkinOrTheSystem) {
  auto glass = OpenPreview("Glass", 0);
  EXPECT_EQ(glass->BackgroundColour(), kGlassBackground);
  LOGBRUSH brush{};
  ASSERT_TRUE(GetObjectA(glass->ControlBrush(), sizeof brush, &brush));
  EXPECT_EQ(brush.lbColor, kGlassFace);
  EXPECT_EQ(SendMessageA(glass->Hwnd(), WM_CTLCOLORSTATIC, 0, 0), reinterpret_cast<LRESULT>(glass->ControlBrush()));

  // Ember names no background: the system's desktop colour.
  auto ember = OpenPreview("Ember", 0);
  EXPECT_EQ(ember->BackgroundColour(), GetSysColor(COLOR_DESKTOP));
  const auto picture = DrawPicture(*ember);
  EXPECT_EQ(GetPixel(picture->Dc(), picture->Width() - 2, picture->Height() - 2), GetSysColor(COLOR_DESKTOP));
  ASSERT_TRUE(GetObjectA(ember->ControlBrush(), sizeof brush, &brush));
  EXPECT_EQ(brush.lbColor, kEmberFace);
}

TEST_F(PreviewDialogTest, ThePreviewButtonsRulesForDisabledBasicAndStyledSkins) {
  const std::string basic = "Unable to preview|Mantlework Basic skins cannot be previewed.|" +
                            std::to_string(MB_ICONWARNING | MB_OK);
  struct Case {
    const char* folder;
    int style;
    const char* previewed;  // the file shown, relative to the install directory; null for none
    bool warned;
  } cases[] = {
      {"_Disabled", 0, nullptr, false},
      {"Basic", 0, nullptr, true},
      {"Half", 0, "Half\\Half.uis", false},
      {"Half", 1, nullptr, true},  // "ButtonCount" is looked up in the style's file
      {"Flat", 0, nullptr, true},
      {"Flat", 1, "Flat\\Flat_B.uis", false},
      {"Glass", -1, "Glass\\Glass.uis", false},  // a style box without selection
      {"", -1, nullptr, true},                   // no skin selected
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.folder << "' style " << c.style);
    shown_.clear();
    PreviewWatcher watcher;
    PreviewSkin(c.folder, c.style);
    if (c.previewed) {
      EXPECT_EQ(watcher.Shown(), std::vector<std::string>{world_.PathOf(c.previewed)});
    } else {
      EXPECT_TRUE(watcher.Shown().empty());
    }
    EXPECT_EQ(shown_, c.warned ? std::vector<std::string>{basic} : std::vector<std::string>{});
  }
}

TEST_F(PreviewDialogTest, ThePreviewButtonShowsTheSelectedCardInTheSelectedStyle) {
  CMainDialog main;
  ASSERT_NE(main.Create(nullptr), nullptr);
  ASSERT_TRUE(apply_tests::WaitForSkinList());
  ASSERT_TRUE(apply_tests::SelectSkinCard("Glass", 1));
  PreviewWatcher watcher;
  SendMessageA(g_skinsPage->Item(1005), BM_CLICK, 0, 0);
  EXPECT_EQ(watcher.Shown(), std::vector<std::string>{world_.PathOf("Glass\\Glass_Green.uis")});
  ASSERT_TRUE(apply_tests::SelectSkinCard(" Disabled"));
  SendMessageA(g_skinsPage->Item(1005), BM_CLICK, 0, 0);
  EXPECT_EQ(watcher.Shown().size(), 1u) << "the Disabled card has no preview";
  EXPECT_TRUE(shown_.empty());
}

TEST_F(PreviewDialogTest, MWHookWith600RepaintsAtOnceAndOtherValuesDoNot) {
  auto dialog = OpenPreview("Glass", 0);
  HWND picture = dialog->Item(kPicture);
  const UINT hook = RegisterWindowMessageA("MWHook");
  // Paints over the control without invalidating it; only a repaint undoes it.
  auto spoil = [picture] {
    fw::WindowDc dc(picture);
    RECT r{0, 0, 20, 20};
    fw::Brush black(CreateSolidBrush(RGB(1, 2, 3)));
    FillRect(dc.Get(), &r, black.Get());
  };
  auto spoiled = [picture] { return GetPixel(fw::WindowDc(picture).Get(), 5, 5) == RGB(1, 2, 3); };
  struct Case {
    UINT message;
    WPARAM value;
    bool repaints;
  } cases[] = {{hook, 600, true}, {hook, 599, false}, {hook, 0, false}, {WM_NULL, 600, true}, {WM_NULL, 0, false}};
  for (const Case& c : cases) {
    spoil();
    ASSERT_TRUE(spoiled());
    SendMessageA(dialog->Hwnd(), c.message, c.value, 0);
    EXPECT_EQ(spoiled(), !c.repaints) << (c.message == hook ? "MWHook " : "message 0 ") << c.value;
  }
}

TEST_F(PreviewDialogTest, MaximiseAndMinimiseDoNothing) {
  auto dialog = OpenPreview("Glass", 0);
  RECT before;
  GetWindowRect(dialog->Hwnd(), &before);
  for (WPARAM command : {SC_MAXIMIZE, SC_MINIMIZE, SC_MAXIMIZE | 2, SC_MINIMIZE | 0xF}) {
    SendMessageA(dialog->Hwnd(), WM_SYSCOMMAND, command, 0);
    fw::PumpMessagesUntil([] { return false; }, 100);
    RECT after;
    GetWindowRect(dialog->Hwnd(), &after);
    EXPECT_FALSE(IsZoomed(dialog->Hwnd())) << std::hex << command;
    EXPECT_FALSE(IsIconic(dialog->Hwnd())) << std::hex << command;
    EXPECT_TRUE(EqualRect(&before, &after)) << std::hex << command;
  }
  // Other system commands keep their usual effect.
  SendMessageA(dialog->Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
  fw::PumpMessagesUntil([&] { return dialog->Hwnd() == nullptr; }, 2000);
  EXPECT_EQ(dialog->Hwnd(), nullptr);
}

TEST_F(PreviewDialogTest, ClosingThePreviewReleasesTheLoadedSkin) {
  auto dialog = OpenPreview("Ember", 0);
  auto titleColour = [this] {
    auto frame = DrawFrame(nullptr, 300, 200, 1, RGB(0, 0, 0));
    return GetPixel(frame->Dc(), 60, 4);  // above the caption text
  };
  const COLORREF skinned = titleColour();
  EXPECT_GT(GetRValue(skinned), GetBValue(skinned) + 60) << "Ember's orange title";
  SendMessageA(dialog->Item(IDCANCEL), BM_CLICK, 0, 0);  // "Close Preview"
  ASSERT_EQ(dialog->Hwnd(), nullptr);
  // Without a loaded skin the library draws a plain frame in system colours.
  EXPECT_EQ(titleColour(), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(PreviewDialogTest, ScreenshotsOfTwoSkins) {
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  for (const char* folder : {"Glass", "Ember"}) {
    auto dialog = OpenPreview(folder, 0);
    SetWindowPos(dialog->Hwnd(), HWND_TOP, 200, 150, 0, 0, SWP_NOSIZE);
    fw::PumpMessagesUntil([] { return false; }, 300);
    const std::string path = std::string(MW_BINARY_DIR "/screens/preview-") + folder + ".bmp";
    EXPECT_TRUE(testing_support::SaveWindowShot(dialog->Hwnd(), path)) << path;
  }
}

}  // namespace
}  // namespace preview_tests
