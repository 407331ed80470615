// The real message boxes of Apply and Unload, answered from a second
// thread after a picture of each has been saved under screens/.
#include <gtest/gtest.h>

#include "config/shell/CommandTexts.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "tests/apply/CommandsFixture.h"
#include "tests/apply/QuestionShot.h"

namespace apply_tests {
namespace {

std::string ShotPath(const char* name) { return std::string(MW_BINARY_DIR "/screens/") + name + ".bmp"; }

class QuestionShotsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    fw::SetMessageHook(nullptr);  // the platform's own message boxes
    CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
    world_.AddSkin("Sunset", "Sunset Strip",
                   "top=Sunset\\title.bmp\r\nWallPaper=Walls\\sunset.bmp\r\nIconTheme=Themes\\sunset.gkt\r\n");
    world_.Write("Sunset\\title.bmp",
                 TitlePicture(RGB(250, 170, 70), RGB(190, 60, 20), RGB(222, 196, 176), RGB(180, 150, 130)));
    world_.Write("Walls\\sunset.bmp", Bmp24(8, 8, [](int, int) { return RGB(200, 90, 30); }));
    // Any full path will do: the answer is No, so nothing is started.
    testing_support::WriteValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orrisoft\\Glyphkit\\Settings", "Installed",
                                "C:\\windows\\system32\\notepad.exe");
    testing_support::WriteValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper", "");
    OpenMainWindow();
    // In the middle of the screen, where the questions appear.
    RECT r;
    GetWindowRect(Main(), &r);
    SetWindowPos(Main(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow(Main());
  }
};

TEST_F(QuestionShotsTest, WallpaperAndIconThemeQuestions) {
  SelectSkin("Sunset Strip");
  QuestionShot wallpaper(command_texts::kWallpaperCaption, Main(), ShotPath("question-wallpaper"), IDYES);
  QuestionShot iconTheme(command_texts::kIconThemeCaption, Main(), ShotPath("question-icon-theme"), IDNO);
  Click(kApplyButton);
  ASSERT_TRUE(wallpaper.Answered());
  ASSERT_TRUE(iconTheme.Answered());
  EXPECT_EQ(wallpaper.Text(), command_texts::kWallpaperQuestion);
  EXPECT_EQ(iconTheme.Text(), command_texts::kIconThemeQuestion);
  EXPECT_TRUE(wallpaper.Saved());
  EXPECT_TRUE(iconTheme.Saved());
  EXPECT_EQ(testing_support::ReadValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"),
            world_.PathOf("Walls\\sunset.bmp"));
}

TEST_F(QuestionShotsTest, UnloadQuestion) {
  QuestionShot unload(command_texts::kUnloadCaption, Main(), ShotPath("question-unload"), IDNO);
  Click(kUnloadButton);
  ASSERT_TRUE(unload.Answered());
  EXPECT_EQ(unload.Text(), command_texts::kUnloadQuestion);
  EXPECT_TRUE(unload.Saved());
  EXPECT_NE(Main(), nullptr) << "No keeps the program open";
}

}  // namespace
}  // namespace apply_tests
