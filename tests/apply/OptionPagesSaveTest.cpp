// Apply, OK and Unload save the option pages the user opened (Settings,
// then System) before any word to the engine; Cancel saves nothing. The
// stand-in engine records the settings as they stand when a code arrives.
#include <gtest/gtest.h>

#include "config/options/CMyPropertyPage2.h"
#include "config/options/CMyPropertyPage5.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "framework/Ddx.h"
#include "framework/UiThread.h"
#include "tests/apply/CommandsFixture.h"
#include "tests/standins/engine/driver/EngineProcess.h"

namespace apply_tests {
namespace {

using testing_support::EngineProcess;

constexpr int kSettingsRail = 1005;
constexpr int kSystemRail = 1003;

class OptionPagesSaveTest : public CommandsTest {
 protected:
  void StartEngine() { ASSERT_TRUE(engine_.Start({"TOOLON", "TaskBar", "ShowConfig", "SysTray"}, "none")); }

  // What a user's click on a row of a check list does.
  static void ToggleRow(HWND list, int row) {
    fw::ListSetSelected(list, row, !fw::ListIsSelected(list, row));
    fw::NotifyParent(list, LBN_SELCHANGE);
  }
  // Unticks "Toolbar buttons" and ticks "Taskbar buttons" on the Settings
  // page, and with `system` ticks "Show this configuration dialog..." on
  // the System page.
  void ChangeTheOptionPages(bool system) {
    Click(kSettingsRail);
    ASSERT_NE(g_settingsPage, nullptr);
    ToggleRow(g_settingsPage->Item(IDC_SETTINGS_LIST), 4);
    ToggleRow(g_settingsPage->Item(IDC_SETTINGS_LIST), 3);
    if (!system) return;
    Click(kSystemRail);
    ASSERT_NE(g_systemPage, nullptr);
    ToggleRow(g_systemPage->Item(IDC_SYSTEM_OPTIONS_LIST), 1);
  }

  EngineProcess engine_;
};

TEST_F(OptionPagesSaveTest, ApplySavesTheOpenedPagesBeforeTheEngineRereadsTheSettings) {
  StartEngine();
  OpenMainWindow();
  ChangeTheOptionPages(true);
  EXPECT_EQ(Setting("MWZudoDA", "TOOLON"), std::nullopt) << "ticking alone stores nothing";
  Click(kApplyButton);
  const std::vector<testing_support::EngineLogEntry> log = engine_.WaitForEntries(2);
  ASSERT_EQ(log.size(), 2u);
  for (const auto& entry : log) {
    SCOPED_TRACE(entry.code);
    EXPECT_EQ(entry.Value("TOOLON"), "0");
    EXPECT_EQ(entry.Value("TaskBar"), "1");
    EXPECT_EQ(entry.Value("ShowConfig"), "1");
    EXPECT_EQ(entry.Value("SysTray"), "1");
  }
  EXPECT_EQ(log[0].code, 1238u);
}

TEST_F(OptionPagesSaveTest, APageNeverOpenedIsNotSaved) {
  StartEngine();
  OpenMainWindow();
  ChangeTheOptionPages(false);
  Click(kApplyButton);
  const std::vector<testing_support::EngineLogEntry> log = engine_.WaitForEntries(2);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].Value("TOOLON"), "0");
  EXPECT_EQ(log[0].Value("ShowConfig"), std::nullopt) << "the System page was never shown";
  EXPECT_EQ(log[0].Value("SysTray"), std::nullopt);
}

TEST_F(OptionPagesSaveTest, UnloadSavesBeforeAskingAndBeforeTheEngineUnloads) {
  StartEngine();
  OpenMainWindow();
  ChangeTheOptionPages(true);
  answers_ = {IDNO};
  Click(kUnloadButton);
  EXPECT_EQ(Setting("MWZudoDA", "TOOLON"), "0") << "saved although the user stayed";
  EXPECT_TRUE(engine_.Codes().empty());
  ToggleRow(g_settingsPage->Item(IDC_SETTINGS_LIST), 4);  // "Toolbar buttons" on again
  answers_ = {IDYES};
  Click(kUnloadButton);
  const std::vector<testing_support::EngineLogEntry> log = engine_.WaitForEntries(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].code, 8888u);
  EXPECT_EQ(log[0].Value("TOOLON"), "1");
  EXPECT_EQ(log[0].Value("ShowConfig"), "1");
}

TEST_F(OptionPagesSaveTest, OkSavesAndCancelDoesNot) {
  struct Case {
    int button;
    bool saved;
  } cases[] = {{kCancelButton, false}, {kOkButton, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenMainWindow();
    ChangeTheOptionPages(true);
    Click(c.button);
    fw::PumpMessagesUntil([this] { return Main() == nullptr; }, 3000);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(Setting("MWZudoDA", "TOOLON"), c.saved ? std::optional<std::string>("0") : std::nullopt);
    EXPECT_EQ(Setting("MWZudoDA", "ShowConfig"), c.saved ? std::optional<std::string>("1") : std::nullopt);
  }
}

}  // namespace
}  // namespace apply_tests
