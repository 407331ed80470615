// Apply Changes: the skin file chosen and recorded, the "Recent" ring, the
// wallpaper and icon-theme offers, and the engine's codes after all of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/shell/CommandTexts.h"
#include "framework/UiThread.h"
#include "tests/apply/CommandsFixture.h"
#include "tests/standins/engine/driver/EngineProcess.h"

namespace apply_tests {
namespace {

using testing_support::EngineProcess;

const char kSunsetPersonality[] = "WallPaper=Walls\\sunset one.bmp\r\nIconTheme=Themes\\Sunset theme.gkt\r\n";

// The record the icon-theme recorder appends for each start.
struct Start {
  std::string commandLine;
  std::vector<std::string> args;
};

std::vector<Start> ReadStarts(const std::string& logPath) {
  std::ifstream in(logPath);
  std::vector<Start> starts;
  std::string line;
  while (std::getline(in, line)) {
    Start start{line, {}};
    std::string count;
    std::getline(in, count);
    for (int i = 0, n = std::atoi(count.c_str()); i < n && std::getline(in, line); ++i) start.args.push_back(line);
    starts.push_back(start);
  }
  return starts;
}

std::string DesktopWallpaper() {
  return testing_support::ReadValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper").value_or("");
}

class ApplyTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    ASSERT_EQ(FindWindowA("#32770", "Mantlework"), nullptr) << "an engine is running";
    world_.AddSkin("Aqua", "Aqua Marine");
    world_.Write("Aqua\\Aqua.SSD",
                 "[SkinStyles]\r\nNumber=3\r\n[SkinStyle1]\r\nName=Red\r\nSkin=Aqua_Red.uis\r\n"
                 "[SkinStyle2]\r\nName=No file named\r\n");
    world_.AddSkin("Plain", "Plain Jane");
    world_.AddSkin("Sunset", "Sunset Strip", kSunsetPersonality);
    world_.Write("Walls\\sunset one.bmp", Bmp24(16, 16, [](int, int) { return RGB(200, 90, 30); }));
    testing_support::WriteValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper", "");
  }

  // Puts the recorder where an installed icon-theme program would be (a
  // path with spaces) and registers it machine-wide.
  void InstallRecorder() {
    recorderPath_ = world_.PathOf("Glyph kit\\gk recorder.exe");
    world_.Write("Glyph kit\\placeholder", "");
    ASSERT_TRUE(CopyFileA(MW_ICON_RECORDER, recorderPath_.c_str(), FALSE)) << MW_ICON_RECORDER;
    testing_support::WriteValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orrisoft\\Glyphkit\\Settings", "Installed",
                                recorderPath_);
    recorderLog_ = world_.PathOf("recorder.log");
    SetEnvironmentVariableA("MW_ICON_RECORDER_LOG", recorderLog_.c_str());
  }
  std::vector<Start> WaitForStarts(std::size_t count, DWORD ms = 10000) {
    std::vector<Start> starts;
    fw::PumpMessagesUntil([&] { return (starts = ReadStarts(recorderLog_)).size() >= count; }, ms);
    return starts;
  }

  std::string recorderPath_;
  std::string recorderLog_;
};

TEST_F(ApplyTest, EngineGetsItsCodesAfterTheSkinIsRecorded) {
  EngineProcess engine;
  ASSERT_TRUE(engine.Start({"SkinSet", "SkinSet2", "Recent/1", "Recent/Next", "SubSkin"}));
  OpenMainWindow();
  SelectSkin("Aqua Marine");
  Click(kApplyButton);

  const auto log = engine.WaitForEntries(2);
  ASSERT_EQ(engine.Codes(), (std::vector<unsigned>{1238, 8889}));
  const std::string skinFile = world_.PathOf("Aqua\\Aqua.uis");
  for (const auto& entry : log) {
    EXPECT_EQ(entry.Value("SkinSet"), skinFile) << entry.code;
    EXPECT_EQ(entry.Value("SkinSet2"), "Aqua Marine") << entry.code;
    EXPECT_EQ(entry.Value("Recent/1"), skinFile) << entry.code;
    EXPECT_EQ(entry.Value("Recent/Next"), "2") << entry.code;
    EXPECT_EQ(entry.Value("SubSkin"), std::nullopt) << "Apply never writes the style";
  }
  EXPECT_NE(Main(), nullptr) << "the main window stays open";
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ApplyTest, ApplyingTheSameSkinAgainOnlyRewritesTheSkinFile) {
  OpenMainWindow();
  SelectSkin("Aqua Marine");
  Click(kApplyButton);
  SetSetting("MWZudoDA", "SkinSet", "changed meanwhile");
  Click(kApplyButton);
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("Aqua\\Aqua.uis"));

  // Another style of the same skin is the same skin for the ring.
  SelectSkin("Aqua Marine", 1);
  Click(kApplyButton);
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("Aqua\\Aqua_Red.uis"));
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Aqua Marine");
  EXPECT_EQ(Setting("Recent", "1"), world_.PathOf("Aqua\\Aqua.uis"));
  EXPECT_EQ(Setting("Recent", "2"), std::nullopt);
  EXPECT_EQ(Setting("Recent", "next"), "2");
  EXPECT_EQ(Setting("MWZudoDA", "SubSkin"), std::nullopt);
}

TEST_F(ApplyTest, TheEleventhNewSkinOverwritesTheFirstRecentSlot) {
  for (int i = 1; i <= 11; ++i) {
    const std::string folder = "Ring" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    world_.AddSkin(folder, "Ring skin " + std::to_string(i));
  }
  OpenMainWindow();
  std::vector<std::string> nexts;
  for (int i = 1; i <= 11; ++i) {
    SelectSkin("Ring skin " + std::to_string(i));
    Click(kApplyButton);
    nexts.push_back(Setting("Recent", "Next").value_or("?"));
  }
  EXPECT_EQ(nexts, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "1", "2"}));
  EXPECT_EQ(Setting("Recent", "1"), world_.PathOf("Ring11\\Ring11.uis"));
  EXPECT_EQ(Setting("Recent", "2"), world_.PathOf("Ring02\\Ring02.uis"));
  EXPECT_EQ(Setting("Recent", "10"), world_.PathOf("Ring10\\Ring10.uis"));
  EXPECT_EQ(Setting("Recent", "11"), std::nullopt);
  // Without a running engine nothing is shown and everything else happened.
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Ring skin 11");
}

TEST_F(ApplyTest, ADamagedRingPositionStartsAgainAtSlotOne) {
  OpenMainWindow();
  SetSetting("Recent", "Next", "57");
  SelectSkin("Plain Jane");
  Click(kApplyButton);
  EXPECT_EQ(Setting("Recent", "57"), std::nullopt);
  EXPECT_EQ(Setting("Recent", "1"), world_.PathOf("Plain\\Plain.uis"));
  EXPECT_EQ(Setting("Recent", "Next"), "2");
}

TEST_F(ApplyTest, AStyleWithoutSkinKeyResolvesToItsSectionName) {
  OpenMainWindow();
  SelectSkin("Aqua Marine", 2);
  Click(kApplyButton);
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("Aqua\\SkinStyle2"));
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Aqua Marine");
}

TEST_F(ApplyTest, WallpaperAndIconThemeFollowTheOptionsAndAnswers) {
  InstallRecorder();
  world_.AddSkin("ThemeOnly", "Theme Only", "IconTheme=Themes\\only.gkt\r\n");
  world_.AddSkin("Tiny", "Tiny Values", "WallPaper=w\r\nIconTheme=t\r\n");
  OpenMainWindow();
  const std::string wall = command_texts::kWallpaperCaption, icon = command_texts::kIconThemeCaption;
  struct Case {
    const char* skin;
    const char* wallpaperOption;
    const char* iconsOption;
    const char* promptOption;
    bool programInstalled;
    std::deque<int> answers;
    std::vector<std::string> asked;
    bool wallpaperSet;
    bool themeStarted;
  } cases[] = {
      {"Sunset Strip", "1", "1", "1", true, {IDYES, IDYES}, {wall, icon}, true, true},
      {"Sunset Strip", "1", "1", "1", true, {IDNO, IDYES}, {wall, icon}, false, true},
      {"Sunset Strip", "1", "1", "1", true, {IDYES, IDNO}, {wall, icon}, true, false},
      {"Sunset Strip", "0", "1", "1", true, {}, {}, false, false},  // no icon theme without the wallpaper option
      {"Sunset Strip", "2", "1", "1", true, {}, {}, false, false},  // on only when exactly 1
      {"Sunset Strip", "1", "1", "0", true, {}, {}, true, true},    // no questions at all
      {"Sunset Strip", "1", "0", "1", true, {IDYES}, {wall}, true, false},
      {"Sunset Strip", "1", "1", "1", false, {IDYES}, {wall}, true, false},
      {"Theme Only", "1", "1", "1", true, {IDYES}, {icon}, false, true},
      {"Tiny Values", "1", "1", "1", true, {}, {}, false, false},  // one-character values name nothing
  };
  std::size_t expectedStarts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skin << " Wallpaper=" << c.wallpaperOption << " Icons=" << c.iconsOption
                                    << " Prompt=" << c.promptOption << " installed=" << c.programInstalled
                                    << " answers=" << c.answers.size());
    SetSetting("MWZudoDA", "Wallpaper", c.wallpaperOption);
    SetSetting("MWZudoDA", "Icons", c.iconsOption);
    SetSetting("MWZudoDA", "Prompt", c.promptOption);
    testing_support::WriteValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orrisoft\\Glyphkit\\Settings", "Installed",
                                c.programInstalled ? recorderPath_ : "");
    testing_support::WriteValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper", "");
    shown_.clear();
    answers_ = c.answers;
    SelectSkin(c.skin);
    Click(kApplyButton);

    std::vector<std::string> asked;
    for (const auto& m : shown_) {
      asked.push_back(m.caption);
      EXPECT_EQ(m.flags, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
      EXPECT_EQ(m.text, m.caption == wall ? command_texts::kWallpaperQuestion : command_texts::kIconThemeQuestion);
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(DesktopWallpaper(), c.wallpaperSet ? world_.PathOf("Walls\\sunset one.bmp") : "");
    if (c.themeStarted) {
      EXPECT_EQ(WaitForStarts(++expectedStarts).size(), expectedStarts);
    }
  }
  // Give a start that should not have happened the time to show up.
  fw::PumpMessagesUntil([] { return false; }, 2000);
  EXPECT_EQ(ReadStarts(recorderLog_).size(), expectedStarts);
}

// A skin's wallpaper value is outside input: only a bitmap file inside the
// install directory that our reader accepts is offered, and set.
TEST_F(ApplyTest, OnlyABitmapInsideTheInstallDirectoryIsOfferedAsWallpaper) {
  SetSetting("MWZudoDA", "Prompt", "1");
  world_.Write("Walls\\notes.txt", "not a picture at all");
  world_.Write("Walls\\Nested\\inner.bmp", Bmp24(8, 8, [](int, int) { return RGB(10, 20, 30); }));
  struct Case {
    const char* what;
    std::string value;
    bool offered;
  } cases[] = {
      {"outside", "..\\..\\..\\..\\windows\\win.ini", false},
      {"a folder", "Walls\\Nested", false},
      {"a bad name", "Walls\\a|b.bmp", false},
      {"overlong", std::string(273 - world_.InstallDir().size() - 1, 'w'), false},
      {"not a bitmap", "Walls\\notes.txt", false},
      {"missing", "Walls\\gone.bmp", false},
      {"good", "Walls\\Nested\\inner.bmp", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string folder = "Wall" + std::to_string(++n);
    world_.AddSkin(folder, "Wallpaper Case " + std::to_string(n), "WallPaper=" + c.value + "\r\n");
  }
  OpenMainWindow();
  n = 0;
  for (const auto& c : cases) {
    testing_support::WriteValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper", "");
    shown_.clear();
    answers_ = {IDYES};
    SelectSkin("Wallpaper Case " + std::to_string(++n));
    Click(kApplyButton);
    EXPECT_EQ(shown_.size(), c.offered ? 1u : 0u) << c.what;
    EXPECT_EQ(DesktopWallpaper(), c.offered ? world_.PathOf(c.value) : "") << c.what;
    EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Wallpaper Case " + std::to_string(n)) << c.what;  // applied all the same
  }
}

TEST_F(ApplyTest, TheIconThemeProgramGetsExactlyTheQuotedCommandLine) {
  InstallRecorder();
  SetSetting("MWZudoDA", "Prompt", "0");
  OpenMainWindow();
  SelectSkin("Sunset Strip");
  Click(kApplyButton);
  const auto starts = WaitForStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  const std::string theme = world_.PathOf("Themes\\Sunset theme.gkt");
  EXPECT_EQ(starts[0].commandLine, "\"" + recorderPath_ + "\" /a \"" + theme + "\"");
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{recorderPath_, "/a", theme}));
}

TEST_F(ApplyTest, AThemeThatWouldAddArgumentsIsNotOffered) {
  InstallRecorder();
  world_.AddSkin("Sly", "Sly Skin", "IconTheme=x\" /uninstall /all \"y\r\n");
  world_.AddSkin("Honest", "Honest Skin", "IconTheme=Themes\\honest.gkt\r\n");
  OpenMainWindow();
  answers_ = {IDYES, IDYES};
  SelectSkin("Sly Skin");
  Click(kApplyButton);
  EXPECT_TRUE(shown_.empty()) << "a refused theme is not offered";
  // The next skin's theme is offered and started: only it is in the log.
  SelectSkin("Honest Skin");
  Click(kApplyButton);
  ASSERT_EQ(shown_.size(), 1u);
  auto starts = WaitForStarts(1);
  fw::PumpMessagesUntil([] { return false; }, 1500);
  starts = ReadStarts(recorderLog_);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args.back(), world_.PathOf("Themes\\honest.gkt"));
}

}  // namespace
}  // namespace apply_tests
