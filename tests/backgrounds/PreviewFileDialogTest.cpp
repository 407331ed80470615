// The bitmap file dialog, the real system dialog driven as a user drives
// it: the preview follows the selection, empties on a folder change and
// follows the Preview box.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/options/CPreviewFileDlg.h"
#include "config/resources/BackgroundsIds.h"
#include "tests/backgrounds/BackgroundsTestSupport.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

using backgrounds_test::BoundsOf;
using backgrounds_test::Is;
using backgrounds_test::kGreen;
using backgrounds_test::kBlue;

constexpr COLORREF kEmpty = RGB(192, 192, 192);  // the light grey of an empty preview

class PreviewFileDialog : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    std::filesystem::create_directories(install_.Dir() / "pictures");
    std::filesystem::create_directories(install_.Dir() / "other");
    pictures_ = install_.DirText() + "\\pictures";
    other_ = install_.DirText() + "\\other";
    backgrounds_test::WriteBytes(pictures_ + "\\small.bmp",
                                 backgrounds_test::BmpFile(16, 16, [](int, int) { return kGreen; }));
    backgrounds_test::WriteBytes(pictures_ + "\\wide.bmp",
                                 backgrounds_test::BmpFile(400, 200, [](int, int) { return kBlue; }));
    backgrounds_test::WriteBytes(pictures_ + "\\broken.bmp", "BM not a picture at all");
    backgrounds_test::WriteBytes(other_ + "\\chosen.bmp",
                                 backgrounds_test::BmpFile(8, 8, [](int, int) { return kBlue; }));
  }

  // What the preview shows now, as the control paints itself.
  RECT PreviewBounds(const CPreviewFileDlg& dialog, COLORREF colour) const {
    HWND control = GetDlgItem(dialog.Hwnd(), IDC_BITMAP_PREVIEW_PICTURE);
    RECT client;
    GetClientRect(control, &client);
    testing_support::PixelCanvas canvas(client.right, client.bottom);
    backgrounds_test::PrintControl(control, canvas);
    return BoundsOf(canvas, Is(colour));
  }
  static void Settle() {
    const DWORD start = GetTickCount();
    skins_test::PumpUntil([&] { return GetTickCount() - start > 300; }, 2000);
  }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
  std::string pictures_, other_;
};

TEST_F(PreviewFileDialog, PreviewFollowsSelectionFolderAndSwitch) {
  CPreviewFileDlg dialog(pictures_ + "\\small.bmp", pictures_, host_.Hwnd());
  bool driven = false;
  skins_test::WhenWindowAppears("Select Bitmap Image...", [&](HWND system) {
    ASSERT_NE(dialog.Hwnd(), nullptr);
    EXPECT_TRUE(dialog.PreviewOn());
    EXPECT_TRUE(IsDlgButtonChecked(dialog.Hwnd(), IDC_BITMAP_PREVIEW_SWITCH));
    ASSERT_TRUE(skins_test::PumpUntil([&] { return backgrounds_test::FileListView(system) != nullptr; }));
    ASSERT_TRUE(skins_test::PumpUntil([&] { return backgrounds_test::SelectFileInList(system, "small"); }));
    Settle();
    // 16 x 16 enlarged to the preview's full width or height.
    RECT small = PreviewBounds(dialog, kGreen);
    EXPECT_EQ(dialog.Preview().Dib().Width(), 16);
    RECT client;
    GetClientRect(GetDlgItem(dialog.Hwnd(), IDC_BITMAP_PREVIEW_PICTURE), &client);
    const int side = std::min(client.right, client.bottom) - 2;
    EXPECT_EQ(small.right - small.left, side);
    EXPECT_EQ(small.bottom - small.top, side);

    ASSERT_TRUE(backgrounds_test::SelectFileInList(system, "wide"));
    Settle();
    RECT wide = PreviewBounds(dialog, kBlue);
    EXPECT_EQ(wide.right - wide.left, client.right - 2);  // full width, half as high
    EXPECT_NEAR(wide.bottom - wide.top, (client.right - 2) / 2, 1);
    EXPECT_EQ(PreviewBounds(dialog, kGreen).right, 0);

    // A file that opens but is no complete bitmap empties the preview.
    ASSERT_TRUE(backgrounds_test::SelectFileInList(system, "broken"));
    Settle();
    EXPECT_TRUE(dialog.Preview().Dib().Empty());
    EXPECT_EQ(PreviewBounds(dialog, kBlue).right, 0);

    // Off: empty; on again: the selected file is read again.
    ASSERT_TRUE(backgrounds_test::SelectFileInList(system, "wide"));
    Settle();
    SendMessageA(GetDlgItem(dialog.Hwnd(), IDC_BITMAP_PREVIEW_SWITCH), BM_CLICK, 0, 0);
    EXPECT_FALSE(dialog.PreviewOn());
    EXPECT_EQ(PreviewBounds(dialog, kBlue).right, 0);
    RECT grey = PreviewBounds(dialog, kEmpty);
    EXPECT_EQ(grey.right - grey.left, client.right - 2);
    // While off, selections leave it empty.
    ASSERT_TRUE(backgrounds_test::SelectFileInList(system, "small"));
    Settle();
    EXPECT_EQ(PreviewBounds(dialog, kGreen).right, 0);
    SendMessageA(GetDlgItem(dialog.Hwnd(), IDC_BITMAP_PREVIEW_SWITCH), BM_CLICK, 0, 0);
    EXPECT_TRUE(dialog.PreviewOn());
    EXPECT_EQ(PreviewBounds(dialog, kGreen).right - PreviewBounds(dialog, kGreen).left, side);

    // Another folder: the preview empties.
    backgrounds_test::TypeFileName(system, other_);
    backgrounds_test::PressOpen(system);
    EXPECT_TRUE(skins_test::PumpUntil([&] { return backgrounds_test::DialogFolder(system) == other_; }));
    Settle();
    EXPECT_TRUE(dialog.Preview().Dib().Empty());
    EXPECT_EQ(PreviewBounds(dialog, kGreen).right, 0);

    backgrounds_test::TypeFileName(system, "chosen.bmp");
    backgrounds_test::PressOpen(system);
    driven = true;
  });
  const std::string chosen = dialog.Run();
  EXPECT_TRUE(driven);
  EXPECT_EQ(chosen, other_ + "\\chosen.bmp");
}

TEST_F(PreviewFileDialog, CancelChoosesNothing) {
  CPreviewFileDlg dialog("MW.BMP", pictures_, host_.Hwnd());
  skins_test::WhenWindowAppears("Select Bitmap Image...",
                                [](HWND system) { PostMessageA(system, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(dialog.Run(), "");
}

}  // namespace
