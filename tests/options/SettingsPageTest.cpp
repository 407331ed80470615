// The Settings page: its check list read from and written to the engine's
// switches, in the registry and in the real profile files, and its buttons.
#include <gtest/gtest.h>

#include "config/options/CMyPropertyPage2.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "framework/Ddx.h"
#include "tests/options/OptionsFixture.h"

namespace options_test {
namespace {

constexpr Place kReg = Place::Registry;
constexpr Place kFile = Place::File;

struct Switch {
  int row;
  SettingName name;   // as the page writes it
  const char* on;     // the stored value that ticks the row
  const char* saved;  // what a save right after a start with nothing stored writes
};

const Switch kSwitches[] = {
    {1, {kReg, "mw5.ini", "MWZudoDA", "UseButtons"}, "1", "0"},
    {2, {kReg, "mw5.ini", "MWZudoDA", "UseChecks"}, "1", "0"},
    {3, {kReg, "mw5.ini", "MWZudoDA", "TaskBar"}, "1", "0"},
    {4, {kReg, "mw5.ini", "MWZudoDA", "TOOLON"}, "1", "1"},
    {6, {kReg, "mw5.ini", "MWZudoDA", "DoMenuBorders"}, "1", "0"},
    {7, {kFile, "mw.ini", "global", "noProgress"}, "0", "0"},
    {8, {kFile, "mw.ini", "global", "noTabs"}, "0", "0"},
    {9, {kFile, "mw.ini", "global", "noScroll"}, "0", "0"},
    {10, {kReg, "mw.ini", "global", "noStatus"}, "0", "0"},
    {11, {kReg, "mw.ini", "global", "noMenu"}, "0", "0"},
    {13, {kReg, "mw5.ini", "MWZudoDA", "noDiaBitmaps"}, "0", "0"},
    {14, {kReg, "mw5.ini", "MWZudoDA", "noExpBitmaps"}, "0", "0"},
    {15, {kReg, "mw5.ini", "MWZudoDA", "stretchBitmaps"}, "1", "0"},
    {17, {kReg, "mw5.ini", "MWZudoDA", "noFlatTool"}, "0", "0"},
    {18, {kReg, "mw5.ini", "MWZudoDA", "transTxt"}, "1", "0"},
    {19, {kReg, "mw5.ini", "MWZudoDA", "AllowCol"}, "1", "1"},
    {20, {kReg, "mw5.ini", "MWZudoDA", "Wallpaper"}, "1", "1"},
    {21, {kReg, "mw5.ini", "MWZudoDA", "Icons"}, "1", "1"},
    {22, {kFile, "mw5.ini", "Global", "nosound"}, "0", "0"},
};

// The switch as the page writes it, found by its key.
SettingName Written(const char* key) {
  for (const Switch& s : kSwitches)
    if (lstrcmpiA(s.name.key, key) == 0) return s.name;
  ADD_FAILURE() << "no switch " << key;
  return {};
}

SettingName InOtherStore(const SettingName& name) {
  SettingName other = name;
  other.place = name.place == kReg ? kFile : kReg;
  return other;
}

class SettingsPageTest : public PageTest<CMyPropertyPage2> {
 protected:
  HWND List() const { return page_->Item(IDC_SETTINGS_LIST); }
};

TEST_F(SettingsPageTest, ShowsTheTwentyThreeRowsAtTwentyPixels) {
  OpenPage();
  EXPECT_EQ(g_settingsPage, page_.get());
  ASSERT_EQ(fw::ListCount(List()), 23);
  EXPECT_EQ(SendMessageA(List(), LB_GETITEMHEIGHT, 0, 0), 20);
  EXPECT_EQ(SendMessageA(List(), LB_GETTOPINDEX, 0, 0), 0);
  const std::pair<int, const char*> labels[] = {
      {0, "-Skin buttons"},
      {1, "Standard window buttons (Ok, Cancel, etc.)"},
      {5, "-Skin controls"},
      {9, "Scrollbars (except Internet Explorer)"},
      {12, "-Skin window backgrounds"},
      {16, "-Enhance Desktop elements"},
      {19, "Apply the skins colour scheme (recommended)"},
      {22, "Use skin sounds (if any)"},
  };
  for (const auto& [row, label] : labels) EXPECT_EQ(fw::ListText(List(), row), label);
}

TEST_F(SettingsPageTest, WithNothingStoredTheDefaultsAreTickedAndSavedWhereTheEngineReadsThem) {
  OpenPage();
  EXPECT_EQ(TickedRows(List()), (std::vector<int>{4, 7, 8, 9, 10, 11, 13, 14, 17, 19, 20, 21, 22}));
  page_->SaveSettings();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.name.key);
    EXPECT_EQ(Stored(s.name), s.saved);
    // Progress bars, tabs and scroll bars of "mw.ini" go to the real file,
    // status bar and menus of the same section to the registry.
    EXPECT_EQ(Stored(InOtherStore(s.name)), std::nullopt);
  }
  EXPECT_NE(WindowsFileText("mw5.ini").find("[Global]\r\nnosound=0"), std::string::npos)
      << "the sounds switch lives in the Windows folder's mw5.ini";
}

TEST_F(SettingsPageTest, ARowIsTickedOnlyByExactlyItsValue) {
  struct Case {
    SettingName stored;  // as the engine or an older version stored it
    const char* value;
    int row;
    bool ticked;
    SettingName written;
    const char* saved;
  } cases[] = {
      {{kReg, "MW5.ini", "MWZudoDA", "TaskBar"}, "2", 3, false, Written("TaskBar"), "0"},
      {{kReg, "MW5.ini", "MWZudoDA", "UseButtons"}, "1", 1, true, Written("UseButtons"), "1"},
      {{kReg, "MW5.ini", "MWZudoDA", "TOOLON"}, "0", 4, false, Written("TOOLON"), "0"},
      {{kReg, "MW5.ini", "MWZudoDA", "Wallpaper"}, "yes", 20, false, Written("Wallpaper"), "0"},
      {{kReg, "MW5.ini", "MWZudoDA", "Icons"}, "1 (on)", 21, true, Written("Icons"), "1"},
      // A negative switch: "yes" is not a number, reads 0 and so ticks.
      {{kReg, "MW5.ini", "MWZudoDA", "noDiaBitmaps"}, "yes", 13, true, Written("noDiaBitmaps"), "0"},
      {{kReg, "mw.ini", "GLOBAL", "nostatus"}, "1", 10, false, Written("noStatus"), "1"},
      {{kFile, "mw.ini", "global", "Noprogress"}, "1", 7, false, Written("noProgress"), "1"},
      {{kFile, "mw.ini", "Global", "noScroll"}, "2", 9, false, Written("noScroll"), "1"},
      {{kFile, "mw5.ini", "Global", "NoSound"}, "1", 22, false, Written("nosound"), "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored.key) + "=" + c.value);
    Put(c.stored, c.value);
    OpenPage();
    EXPECT_EQ(fw::ListIsSelected(List(), c.row), c.ticked);
    page_->SaveSettings();
    EXPECT_EQ(Stored(c.written), c.saved);
    ClosePage();
  }
}

TEST_F(SettingsPageTest, ClickingRowsTicksAndUnticksWhatTheSaveWrites) {
  OpenPage();
  ClickRow(List(), 22);  // "Use skin sounds (if any)" off
  ClickRow(List(), 3);   // "Taskbar buttons" on
  ClickRow(List(), 9);   // "Scrollbars (except Internet Explorer)" off
  EXPECT_EQ(RegistryValueNames("mw5.ini", "MWZudoDA"), std::vector<std::string>{}) << "ticking writes nothing";
  page_->SaveSettings();
  EXPECT_EQ(Stored({kFile, "mw5.ini", "Global", "nosound"}), "1");
  EXPECT_EQ(Stored({kReg, "mw5.ini", "Global", "nosound"}), std::nullopt);
  EXPECT_EQ(Stored({kReg, "mw5.ini", "MWZudoDA", "TaskBar"}), "1");
  EXPECT_EQ(Stored({kFile, "mw.ini", "global", "noScroll"}), "1");
}

TEST_F(SettingsPageTest, SelectedHeadersAreNeverSaved) {
  OpenPage();
  page_->SaveSettings();
  const std::vector<std::string> mw5 = RegistryValueNames("mw5.ini", "MWZudoDA");
  const std::vector<std::string> mw = RegistryValueNames("mw.ini", "global");
  const std::string mwFile = WindowsFileText("mw.ini"), mw5File = WindowsFileText("mw5.ini");
  for (int header : {0, 5, 12, 16}) ClickRow(List(), header);
  EXPECT_EQ(TickedRows(List()), (std::vector<int>{0, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22}));
  page_->SaveSettings();
  EXPECT_EQ(RegistryValueNames("mw5.ini", "MWZudoDA"), mw5);
  EXPECT_EQ(RegistryValueNames("mw.ini", "global"), mw);
  EXPECT_EQ(WindowsFileText("mw.ini"), mwFile);
  EXPECT_EQ(WindowsFileText("mw5.ini"), mw5File);
  EXPECT_EQ(mw5.size(), 13u);
  EXPECT_EQ(mw.size(), 2u);
}

TEST_F(SettingsPageTest, EverySaveWritesEverySwitchAgain) {
  OpenPage();
  page_->SaveSettings();
  // Changed behind the page's back (by another program) between two saves.
  Put({kReg, "mw5.ini", "MWZudoDA", "TOOLON"}, "7");
  Put({kFile, "mw.ini", "global", "noTabs"}, "5");
  page_->SaveSettings();
  EXPECT_EQ(Stored({kReg, "mw5.ini", "MWZudoDA", "TOOLON"}), "1");
  EXPECT_EQ(Stored({kFile, "mw.ini", "global", "noTabs"}), "0");
}

TEST_F(SettingsPageTest, ButtonsOpenTheirDialogs) {
  OpenPage();
  EXPECT_TRUE(IsWindowVisible(page_->Item(IDC_SETTINGS_ADVANCED)));
  EXPECT_TRUE(IsWindowVisible(page_->Item(IDC_SETTINGS_PERFORMANCE)));
  EXPECT_FALSE(IsWindowVisible(page_->Item(IDC_SETTINGS_BASIC_SKIN))) << "the Basic skin button stays hidden";
  const std::pair<int, const char*> buttons[] = {{IDC_SETTINGS_ADVANCED, "Advanced Settings"},
                                                 {IDC_SETTINGS_PERFORMANCE, "Performance options"},
                                                 {IDC_SETTINGS_BASIC_SKIN, "Basic skin settings"}};
  for (const auto& [id, caption] : buttons) {
    std::string shown;
    testing_support::WhenWindowAppears(caption, [&shown](HWND dialog) {
      shown = fw::WindowText(dialog);
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Click(page_->Hwnd(), id);
    EXPECT_EQ(shown, caption);
  }
  EXPECT_TRUE(RegistryValueNames("mw5.ini", "MWZudoDA").empty()) << "cancelled dialogs write nothing";
  EXPECT_TRUE(RegistryValueNames("mw5.ini", "BitmapTitlebar").empty());
  EXPECT_TRUE(RegistryValueNames("mw.ini", "Global").empty());
}

}  // namespace
}  // namespace options_test
