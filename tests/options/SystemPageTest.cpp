// The System page: start-up and general options, the Run value, the news,
// the web and release-notes buttons and the engine's internet options.
#include <gtest/gtest.h>

#include "config/options/CMyPropertyPage5.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "shared/SettingsStore.h"
#include "tests/options/OptionsFixture.h"
#include "tests/standins/engine/driver/EngineProcess.h"

namespace options_test {
namespace {

constexpr Place kReg = Place::Registry;
const SettingName kShowConfig{kReg, "mw5.ini", "MWZudoDA", "ShowConfig"};
const SettingName kSysTray{kReg, "mw5.ini", "MWZudoDA", "SysTray"};
const SettingName kUnloadWarn{kReg, "mw5.ini", "MWZudoDA", "UnloadWarn"};
const SettingName kPrompt{kReg, "mw5.ini", "MWZudoDA", "Prompt"};
const SettingName kFade{kReg, "mw5.ini", "MWZudoDA", "Fade"};
const SettingName kNoShowWarning{Place::File, "mw.ini", "Global", "NoShowWarning"};
constexpr int kRunRow = 3;

class SystemPageTest : public PageTest<CMyPropertyPage5> {
 protected:
  ~SystemPageTest() override { fw::SetShellOpenHook(nullptr); }

  HWND List() const { return page_->Item(IDC_SYSTEM_OPTIONS_LIST); }
  bool RunTicked() const { return fw::ListIsSelected(List(), kRunRow); }
};

TEST_F(SystemPageTest, WithNothingStoredTheDefaultsAreTickedAndSaved) {
  OpenPage();
  EXPECT_EQ(g_systemPage, page_.get());
  ASSERT_EQ(fw::ListCount(List()), 9);
  EXPECT_EQ(SendMessageA(List(), LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_EQ(fw::ListText(List(), 0), "-Startup options");
  EXPECT_EQ(fw::ListText(List(), 4), "-General options");
  EXPECT_EQ(fw::ListText(List(), 8), "Hide the disable MW dialog at startup");
  EXPECT_EQ(TickedRows(List()), (std::vector<int>{2, 5, 6}));
  page_->SaveSettings();
  const std::pair<SettingName, const char*> saved[] = {{kShowConfig, "0"}, {kSysTray, "1"}, {kUnloadWarn, "1"},
                                                       {kPrompt, "1"},     {kFade, "0"},    {kNoShowWarning, "0"}};
  for (const auto& [name, value] : saved) EXPECT_EQ(Stored(name), value) << name.key;
  EXPECT_EQ(StoredRunValue(), std::nullopt) << "an unticked row deletes the Run value; there was none";
}

TEST_F(SystemPageTest, ARowIsTickedOnlyByExactlyOne) {
  struct Case {
    SettingName name;
    const char* value;
    int row;
    bool ticked;
    const char* saved;
  } cases[] = {
      {kSysTray, "2", 2, false, "0"},      {kSysTray, "0", 2, false, "0"},       {kShowConfig, "1", 1, true, "1"},
      {kUnloadWarn, "yes", 5, false, "0"}, {kPrompt, "0", 6, false, "0"},        {kFade, "1", 7, true, "1"},
      {kNoShowWarning, "1", 8, true, "1"}, {kNoShowWarning, "3", 8, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.key) + "=" + c.value);
    Put(c.name, c.value);
    OpenPage();
    EXPECT_EQ(fw::ListIsSelected(List(), c.row), c.ticked);
    page_->SaveSettings();
    EXPECT_EQ(Stored(c.name), c.saved);
    ClosePage();
  }
}

TEST_F(SystemPageTest, TheRunRowIsTickedByAValueOfMoreThanEightCharacters) {
  struct Case {
    const char* value;
    bool ticked;
  } cases[] = {{"", false},
               {"mwload", false},
               {"12345678", false},
               {"123456789", true},
               {"\"C:\\Program Files\\Mantlework\\mwload.exe\" auto", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    StoreRunValue(c.value);
    OpenPage();
    EXPECT_EQ(RunTicked(), c.ticked);
    ClosePage();
  }
}

TEST_F(SystemPageTest, ASaveWithTheRunRowUntickedDeletesTheValue) {
  StoreRunValue("12345678");
  OpenPage();
  ASSERT_FALSE(RunTicked());
  page_->SaveSettings();
  EXPECT_EQ(StoredRunValue(), std::nullopt);
  // Ticked at start, unticked by the user.
  StoreRunValue("C:\\MW\\mwload.exe auto");
  OpenPage();
  ClickRow(List(), kRunRow);
  page_->SaveSettings();
  EXPECT_EQ(StoredRunValue(), std::nullopt);
}

TEST_F(SystemPageTest, TickingTheRunRowStoresTheLoaderCommandOfTheInstallFolder) {
  struct Case {
    const char* installDir;
    const char* stored;  // the Run value after the save; it was "old"
  } cases[] = {
      // Windows parses the value at log-on: a path with blanks is quoted.
      {"C:\\Program Files\\Mantlework", "\"C:\\Program Files\\Mantlework\\mwload.exe\" auto"},
      // A path that cannot be quoted is not stored.
      {"C:\\a\" b", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installDir);
    Put({kReg, "MW5.ini", "Installed", "Path"}, c.installDir);
    StoreRunValue("old");
    OpenPage();
    ClickRow(List(), kRunRow);
    ASSERT_TRUE(RunTicked());
    page_->SaveSettings();
    EXPECT_EQ(StoredRunValue(), c.stored);
    ClosePage();
  }
}

TEST_F(SystemPageTest, ShowsTheMachineWideNews) {
  struct Case {
    const char* message;  // nothing: no value at all
    const char* shown;
  } cases[] = {{nullptr, ""}, {"", ""}, {"Version 5.1 & new skins are out.", "Version 5.1 & new skins are out."}};
  for (const Case& c : cases) {
    if (c.message)
      testing_support::WriteValue(HKEY_LOCAL_MACHINE, testing_support::SettingsKey("MW5.ini", "MWZudoDA"), "Message",
                                  c.message);
    // The same value per user is not the news.
    Put({kReg, "MW5.ini", "MWZudoDA", "Message"}, "per user");
    OpenPage();
    EXPECT_EQ(page_->ItemText(IDC_SYSTEM_NEWS), c.shown);
    ClosePage();
  }
}

TEST_F(SystemPageTest, ButtonsOpenTheSitesAndTheReleaseNotesFromTheProgramFolder) {
  std::vector<std::string> opened;
  fw::SetShellOpenHook([&opened](HWND, const std::string& target) {
    opened.push_back(target);
    return true;
  });
  OpenPage();
  // The current folder must not decide which notes open.
  SetCurrentDirectoryA("C:\\");
  const std::pair<int, std::string> buttons[] = {
      {IDC_SYSTEM_PRODUCT_SITE, "http://www.mantlework.example/"},
      {IDC_SYSTEM_MAKER_SITE, "http://www.orrisoft.example/"},
      {IDC_SYSTEM_SKINS_SITE, "http://skins.mantlework.example/"},
      {IDC_SYSTEM_RELEASE_NOTES, fw::ProgramFolder() + "\\readme.txt"},
  };
  for (const auto& [id, target] : buttons) {
    opened.clear();
    Click(page_->Hwnd(), id);
    EXPECT_EQ(opened, std::vector<std::string>{target});
  }
  // Each site button's caption shows its address.
  EXPECT_EQ(page_->ItemText(IDC_SYSTEM_PRODUCT_SITE), "www.mantlework.example");
  EXPECT_EQ(page_->ItemText(IDC_SYSTEM_MAKER_SITE), "www.orrisoft.example");
  EXPECT_EQ(page_->ItemText(IDC_SYSTEM_SKINS_SITE), "skins.mantlework.example");
}

TEST_F(SystemPageTest, InternetOptionsAsksTheEngineAndIsQuietWithoutIt) {
  OpenPage();
  ASSERT_EQ(FindWindowA("#32770", "Mantlework"), nullptr);
  Click(page_->Hwnd(), IDC_SYSTEM_INTERNET_OPTIONS);  // nothing to tell, nothing shown

  testing_support::EngineProcess engine;
  ASSERT_TRUE(engine.Start({}, "none"));
  Click(page_->Hwnd(), IDC_SYSTEM_INTERNET_OPTIONS);
  const std::vector<testing_support::EngineLogEntry> log = engine.WaitForEntries(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].code, 450u);
}

}  // namespace
}  // namespace options_test
