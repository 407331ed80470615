// The drawing of a check list row, in memory: the glyph's place and look,
// headers without a glyph, and the focused row's highlight.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "config/options/CMyPropertyPage2.h"
#include "config/options/CheckList.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "framework/Ddx.h"
#include "tests/options/OptionsFixture.h"
#include "tests/support/PixelCanvas.h"

namespace options_test {
namespace {

using testing_support::PixelCanvas;

constexpr int kWidth = 300;
constexpr int kHeight = kCheckListRowHeight;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;
constexpr int kGlyphTop = (kHeight - kCheckGlyphSize) / 2;

unsigned SysRgb(int index) {
  const COLORREF c = GetSysColor(index);
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

class CheckListTest : public OptionsTest {
 protected:
  CheckListTest() {
    list_ = CreateWindowExA(0, "LISTBOX", "",
                            WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL | LBS_NOTIFY,
                            0, 0, kWidth, 200, Host(), nullptr, GetModuleHandleA(nullptr), nullptr);
    FillCheckList(list_, {"-Group", "Ticked item", "Plain item"});
    fw::ListSetSelected(list_, 1, true);
  }
  ~CheckListTest() override { DestroyWindow(list_); }

  // Draws `row` into a fresh canvas that starts out grey, so that every
  // pixel the drawing leaves alone shows.
  std::unique_ptr<PixelCanvas> Draw(int row, UINT state) {
    auto canvas = std::make_unique<PixelCanvas>(kWidth, kHeight);
    canvas->Fill(RGB(128, 128, 128));
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_LISTBOX;
    d.itemID = static_cast<UINT>(row);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = state;
    d.hwndItem = list_;
    d.hDC = canvas->Dc();
    d.rcItem = RECT{0, 0, kWidth, kHeight};
    DrawCheckListItem(list_, d);
    return canvas;
  }

  // Whether column x holds a black run as tall as the glyph's frame.
  static bool HasGlyphFrameAt(const PixelCanvas& c, int x) {
    for (int y = kGlyphTop; y < kGlyphTop + kCheckGlyphSize; ++y)
      if (c.Rgb(x, y) != kBlack) return false;
    return true;
  }
  // Pixels from column `fromX` on that are darker than mid-grey (text ink,
  // smoothed or not).
  static int CountDark(const PixelCanvas& c, int fromX = 0) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = fromX; x < c.Width(); ++x) {
        n += IsDark(c, x, y);
      }
    return n;
  }
  // The rightmost column with text ink.
  static int InkRight(const PixelCanvas& c) {
    int right = -1;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (IsDark(c, x, y)) right = std::max(right, x);
    return right;
  }
  static bool IsDark(const PixelCanvas& c, int x, int y) {
    const unsigned rgb = c.Rgb(x, y);
    return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 100;
  }
  static int CountColour(const PixelCanvas& c, unsigned rgb, int fromX = 0) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = fromX; x < c.Width(); ++x) n += c.Rgb(x, y) == rgb;
    return n;
  }

  HWND list_ = nullptr;
};

TEST_F(CheckListTest, TheGlyphIsAFramedBoxAtThirtyWithTheMarkOnlyWhenTicked) {
  auto ticked = Draw(1, 0);
  auto plain = Draw(2, 0);
  for (const PixelCanvas* c : {ticked.get(), plain.get()}) {
    // Two-pixel black frame of 13 x 13 at (30, 3), white inside, white row.
    EXPECT_TRUE(HasGlyphFrameAt(*c, 30));
    EXPECT_TRUE(HasGlyphFrameAt(*c, 31));
    EXPECT_TRUE(HasGlyphFrameAt(*c, 41));
    EXPECT_TRUE(HasGlyphFrameAt(*c, 42));
    EXPECT_EQ(c->Rgb(36, kGlyphTop + 1), kBlack);
    EXPECT_EQ(c->Rgb(36, kGlyphTop + 11), kBlack);
    EXPECT_EQ(c->Rgb(32, kGlyphTop + 2), kWhite);
    EXPECT_EQ(c->Rgb(29, 10), kWhite) << "nothing left of the glyph";
    EXPECT_EQ(c->Rgb(43, 10), kWhite);
    EXPECT_EQ(c->Rgb(0, 0), kWhite) << "the whole row is painted";
    EXPECT_EQ(c->Rgb(kWidth - 1, kHeight - 1), kWhite);
    EXPECT_EQ(CountColour(*c, SysRgb(COLOR_HIGHLIGHT)), 0) << "a tick is no highlight";
  }
  // The mark's lowest column (the "V"'s point) and its right arm.
  EXPECT_EQ(ticked->Rgb(35, kGlyphTop + 8), kBlack);
  EXPECT_EQ(ticked->Rgb(39, kGlyphTop + 4), kBlack);
  EXPECT_EQ(plain->Rgb(35, kGlyphTop + 8), kWhite);
  EXPECT_EQ(plain->Rgb(39, kGlyphTop + 4), kWhite);
  // The label starts at 49.
  EXPECT_EQ(CountColour(*plain, kBlack, 49), CountColour(*plain, kBlack, 43));
  EXPECT_GT(CountColour(*plain, kBlack, 49), 20);
}

TEST_F(CheckListTest, AHeaderIsBoldTextFromTheLeftWithoutAGlyph) {
  // Selected and focused alike: a header shows neither.
  for (UINT state : {0u, static_cast<UINT>(ODS_FOCUS | ODS_SELECTED)}) {
    fw::ListSetSelected(list_, 0, state != 0);
    auto header = Draw(0, state);
    EXPECT_FALSE(HasGlyphFrameAt(*header, 30));
    EXPECT_FALSE(HasGlyphFrameAt(*header, 42));
    EXPECT_GT(CountDark(*header) - CountDark(*header, 12), 0) << "text begins at 5";
    EXPECT_EQ(CountColour(*header, SysRgb(COLOR_HIGHLIGHT)), 0);
    EXPECT_EQ(header->Rgb(kWidth - 1, 10), kWhite);
  }
  // The same words drawn bold (from 5) are wider than as an item's label (from 49).
  SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-Plain item"));
  auto bold = Draw(3, 0);
  auto normal = Draw(2, 0);
  EXPECT_GT(InkRight(*bold) - 5, InkRight(*normal) - 49);
}

TEST_F(CheckListTest, TheFocusedItemShowsItsTextOnTheHighlightInAFocusRectangle) {
  auto focused = Draw(2, ODS_FOCUS);
  const unsigned highlight = SysRgb(COLOR_HIGHLIGHT);
  ASSERT_NE(highlight, kWhite);
  EXPECT_GT(CountColour(*focused, highlight, 49), 50) << "the label stands on the highlight";
  EXPECT_EQ(CountColour(*focused, highlight), CountColour(*focused, highlight, 49)) << "only the label";
  // Only the label's own box: the row's right part stays white.
  EXPECT_EQ(focused->Rgb(kWidth - 10, 10), kWhite);
  EXPECT_EQ(focused->Rgb(46, 10), kWhite);
  EXPECT_TRUE(HasGlyphFrameAt(*focused, 30)) << "the glyph stays";
  // The dotted focus rectangle one pixel outside the label's box, at x 48.
  int dotted = 0;
  for (int y = 2; y < kHeight - 2; ++y) dotted += focused->Rgb(48, y) != kWhite;
  EXPECT_GT(dotted, 3);
  auto unfocused = Draw(2, 0);
  for (int y = 0; y < kHeight; ++y) EXPECT_EQ(unfocused->Rgb(48, y), kWhite) << y;
}

TEST_F(CheckListTest, TheSettingsPageDrawsItsListWithTheSameRoutine) {
  CMyPropertyPage2 page;
  ASSERT_NE(page.Create(Host()), nullptr);
  PixelCanvas canvas(kWidth, kHeight);
  canvas.Fill(RGB(128, 128, 128));
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_LISTBOX;
  d.CtlID = IDC_SETTINGS_LIST;
  d.itemID = 4;  // "Toolbar buttons", ticked by default
  d.itemAction = ODA_DRAWENTIRE;
  d.hwndItem = page.Item(IDC_SETTINGS_LIST);
  d.hDC = canvas.Dc();
  d.rcItem = RECT{0, 0, kWidth, kHeight};
  EXPECT_EQ(SendMessageA(page.Hwnd(), WM_DRAWITEM, IDC_SETTINGS_LIST, reinterpret_cast<LPARAM>(&d)), TRUE);
  EXPECT_TRUE(HasGlyphFrameAt(canvas, 30));
  EXPECT_EQ(canvas.Rgb(35, kGlyphTop + 8), kBlack) << "ticked";
  DestroyWindow(page.Hwnd());
  g_settingsPage = nullptr;
}

}  // namespace
}  // namespace options_test
