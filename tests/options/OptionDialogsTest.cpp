// The Advanced Settings, Performance options and Basic skin settings
// dialogs, run modally and driven as a user drives them.
#include <windows.h>
// After <windows.h>, which they need.
#include <commctrl.h>
#include <commdlg.h>
#include <gtest/gtest.h>

#include "config/options/AdvancedSettingsDialog.h"
#include "config/options/BasicSkinDialog.h"
#include "config/options/PerformanceDialog.h"
#include "config/resources/OptionsIds.h"
#include "framework/Ddx.h"
#include "tests/options/OptionsFixture.h"

namespace options_test {
namespace {

constexpr Place kReg = Place::Registry;
const SettingName kDoExplorerColour{kReg, "mw5.ini", "MWZudoDA", "DoExplorerColour"};
const SettingName kFastExplorer{kReg, "mw5.ini", "MWZudoDA", "FastExplorer"};
const SettingName kExpTrans{kReg, "mw5.ini", "MWZudoDA", "ExpTrans"};
const SettingName kPerAppCol{kReg, "mw.ini", "Global", "PerAppCol"};
const SettingName kDoubleOpt{kReg, "mw.ini", "GLOBAL", "DOUBLEOPT"};
const SettingName kRightOpt{kReg, "mw.ini", "GLOBAL", "RIGHTOPT"};
const SettingName kExpR{kReg, "mw5.ini", "MWZudoDA", "ExpR"};
const SettingName kExpG{kReg, "mw5.ini", "MWZudoDA", "ExpG"};
const SettingName kExpB{kReg, "mw5.ini", "MWZudoDA", "ExpB"};
const SettingName kPerfMode{Place::File, "mw.ini", "Global", "PerfMode"};
const SettingName kDrawMode{Place::File, "mw.ini", "Global", "DrawMode"};

SettingName Basic(const char* key) { return {kReg, "mw5.ini", "BitmapTitlebar", key}; }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
void Press(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

std::vector<std::string> ComboItems(HWND combo) {
  std::vector<std::string> items;
  for (int i = 0; i < fw::ComboCount(combo); ++i) items.push_back(fw::ComboText(combo, i));
  return items;
}

// The Explorer text colour as stored, "r,g,b".
std::string StoredColour() {
  return Stored(kExpR).value_or("-") + "," + Stored(kExpG).value_or("-") + "," + Stored(kExpB).value_or("-");
}

// The colour chooser's red, green and blue boxes.
constexpr int kRedBox = 706, kGreenBox = 707, kBlueBox = 708;

// Arms the next colour chooser: sets `colour` (when given) and closes it
// with `button`; `shown` tells whether it appeared.
void WhenColourChooserShows(std::optional<COLORREF> colour, int button, bool& shown) {
  shown = false;
  testing_support::WhenWindowAppears("Color", [colour, button, &shown](HWND chooser) {
    shown = true;
    if (colour) {
      // Typed into the chooser's red, green and blue boxes.
      const std::pair<int, int> channels[] = {
          {kRedBox, GetRValue(*colour)}, {kGreenBox, GetGValue(*colour)}, {kBlueBox, GetBValue(*colour)}};
      for (const auto& [id, value] : channels) SetDlgItemTextA(chooser, id, std::to_string(value).c_str());
    }
    Press(chooser, button);
  });
}

using AdvancedSettingsTest = OptionsTest;

TEST_F(AdvancedSettingsTest, WithNothingStoredOkWritesTheDefaults) {
  AdvancedSettingsDialog dialog;
  const INT_PTR result = RunDialog(dialog, "Advanced Settings", [](HWND d) {
    for (int id : {IDC_ADVANCED_EXPLORER_COLOUR, IDC_ADVANCED_INACTIVE_STATE, IDC_ADVANCED_SEMI_TRANSPARENT,
                   IDC_ADVANCED_PER_APP_COLOURS})
      EXPECT_FALSE(Checked(d, id)) << id;
    EXPECT_FALSE(Enabled(d, IDC_ADVANCED_SET_COLOUR));
    const std::vector<std::string> actions = {"- Use Skin Setting -", "Close Window",       "Minimize Window",
                                              "Maximize Window",      "Rollup/Down Window", "Set Always On Top",
                                              "Show System Menu",     "Send to bottom"};
    for (int id : {IDC_ADVANCED_DOUBLE_CLICK, IDC_ADVANCED_RIGHT_CLICK}) {
      EXPECT_EQ(ComboItems(GetDlgItem(d, id)), actions);
      EXPECT_EQ(fw::ComboCurSel(GetDlgItem(d, id)), 0);
    }
    Press(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  const std::pair<SettingName, const char*> written[] = {{kDoExplorerColour, "0"}, {kFastExplorer, "1"},
                                                         {kExpTrans, "0"},         {kPerAppCol, "0"},
                                                         {kDoubleOpt, "0"},        {kRightOpt, "0"}};
  for (const auto& [name, value] : written) EXPECT_EQ(Stored(name), value) << name.key;
  EXPECT_EQ(StoredColour(), "-,-,-") << "the colour is only written by its chooser";
}

TEST_F(AdvancedSettingsTest, BoxesShowTheirKeysAndOkWritesWhatTheUserSet) {
  Put(kFastExplorer, "1");
  Put(kExpTrans, "2");  // not exactly 1: unticked
  Put(kPerAppCol, "1");
  Put(kDoubleOpt, "4");
  Put(kRightOpt, "9");  // no such action: no selection
  AdvancedSettingsDialog dialog;
  RunDialog(dialog, "Advanced Settings", [](HWND d) {
    EXPECT_FALSE(Checked(d, IDC_ADVANCED_INACTIVE_STATE));
    EXPECT_FALSE(Checked(d, IDC_ADVANCED_SEMI_TRANSPARENT));
    EXPECT_TRUE(Checked(d, IDC_ADVANCED_PER_APP_COLOURS));
    EXPECT_EQ(fw::ComboCurSel(GetDlgItem(d, IDC_ADVANCED_DOUBLE_CLICK)), 4);
    EXPECT_EQ(fw::ComboCurSel(GetDlgItem(d, IDC_ADVANCED_RIGHT_CLICK)), -1);
    Click(d, IDC_ADVANCED_INACTIVE_STATE);
    Click(d, IDC_ADVANCED_EXPLORER_COLOUR);
    EXPECT_TRUE(Enabled(d, IDC_ADVANCED_SET_COLOUR)) << "the colour button follows its box";
    Press(d, IDOK);
  });
  EXPECT_EQ(Stored(kFastExplorer), "0") << "showing the inactive state turns the fast mode off";
  EXPECT_EQ(Stored(kDoExplorerColour), "1");
  EXPECT_EQ(Stored(kExpTrans), "0");
  EXPECT_EQ(Stored(kDoubleOpt), "4");
  EXPECT_EQ(Stored(kRightOpt), "-1") << "a box without a selection";

  AdvancedSettingsDialog again;
  RunDialog(again, "Advanced Settings", [](HWND d) {
    EXPECT_TRUE(Enabled(d, IDC_ADVANCED_SET_COLOUR));
    Click(d, IDC_ADVANCED_EXPLORER_COLOUR);
    EXPECT_FALSE(Enabled(d, IDC_ADVANCED_SET_COLOUR));
    HWND right = GetDlgItem(d, IDC_ADVANCED_RIGHT_CLICK);
    fw::ComboSetCurSel(right, 7);
    fw::NotifyParent(right, CBN_SELCHANGE);
    Press(d, IDOK);
  });
  EXPECT_EQ(Stored(kRightOpt), "7");
  EXPECT_EQ(Stored(kDoExplorerColour), "0");
}

TEST_F(AdvancedSettingsTest, CancelWritesNothing) {
  AdvancedSettingsDialog dialog;
  const INT_PTR result = RunDialog(dialog, "Advanced Settings", [](HWND d) {
    Click(d, IDC_ADVANCED_EXPLORER_COLOUR);
    Click(d, IDC_ADVANCED_SEMI_TRANSPARENT);
    Press(d, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(RegistryValueNames("mw5.ini", "MWZudoDA").empty());
  EXPECT_TRUE(RegistryValueNames("mw.ini", "Global").empty());
}

TEST_F(AdvancedSettingsTest, TheColourChooserWritesItsColourAsSoonAsItCloses) {
  // Stored values beyond a byte keep their low eight bits.
  Put(kExpR, "300");
  Put(kExpG, "2");
  Put(kExpB, "3");
  AdvancedSettingsDialog dialog;
  RunDialog(dialog, "Advanced Settings", [](HWND d) {
    Click(d, IDC_ADVANCED_EXPLORER_COLOUR);
    // Cancelled: the start colour is written back.
    bool shown = false;
    WhenColourChooserShows(RGB(9, 9, 9), IDCANCEL, shown);
    Click(d, IDC_ADVANCED_SET_COLOUR);
    EXPECT_TRUE(shown);
    EXPECT_EQ(StoredColour(), "44,2,3");
    // Chosen with OK: stored at once, and the dialog's Cancel keeps it.
    WhenColourChooserShows(RGB(10, 120, 250), IDOK, shown);
    Click(d, IDC_ADVANCED_SET_COLOUR);
    EXPECT_TRUE(shown);
    EXPECT_EQ(StoredColour(), "10,120,250");
    Press(d, IDCANCEL);
  });
  EXPECT_EQ(StoredColour(), "10,120,250");
  EXPECT_EQ(Stored(kDoExplorerColour), std::nullopt) << "Cancel writes the boxes not";
}

using PerformanceTest = OptionsTest;

TEST_F(PerformanceTest, TheTrackbarShowsOneOnlyForExactlyOne) {
  struct Case {
    const char* perfMode;  // nothing: not stored
    const char* drawMode;
    int position;
    bool alternative;
  } cases[] = {{nullptr, nullptr, 0, false}, {"1", "1", 1, true}, {"2", "2", 0, false}, {"0", "0", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perfMode ? c.perfMode : "nothing");
    if (c.perfMode) Put(kPerfMode, c.perfMode);
    if (c.drawMode) Put(kDrawMode, c.drawMode);
    PerformanceDialog dialog;
    RunDialog(dialog, "Performance options", [&c](HWND d) {
      HWND order = GetDlgItem(d, IDC_PERFORMANCE_ORDER);
      EXPECT_EQ(SendMessageA(order, TBM_GETRANGEMIN, 0, 0), 0);
      EXPECT_EQ(SendMessageA(order, TBM_GETRANGEMAX, 0, 0), 1);
      EXPECT_EQ(SendMessageA(order, TBM_GETPOS, 0, 0), c.position);
      EXPECT_EQ(Checked(d, IDC_PERFORMANCE_DRAW_MODE), c.alternative);
      Press(d, IDOK);
    });
    EXPECT_EQ(Stored(kPerfMode), std::to_string(c.position));
    EXPECT_EQ(Stored(kDrawMode), c.alternative ? "1" : "0");
  }
}

TEST_F(PerformanceTest, OkWritesTheUsersChoiceToTheProfileFileAndCancelNothing) {
  PerformanceDialog cancelled;
  RunDialog(cancelled, "Performance options", [](HWND d) {
    Click(d, IDC_PERFORMANCE_DRAW_MODE);
    Press(d, IDCANCEL);
  });
  EXPECT_EQ(WindowsFileText("mw.ini"), "");

  PerformanceDialog dialog;
  RunDialog(dialog, "Performance options", [](HWND d) {
    HWND order = GetDlgItem(d, IDC_PERFORMANCE_ORDER);
    // The End key moves a trackbar to its far end, as the user's key press does.
    SendMessageA(order, WM_KEYDOWN, VK_END, 0);
    SendMessageA(order, WM_KEYUP, VK_END, 0);
    Click(d, IDC_PERFORMANCE_DRAW_MODE);
    Press(d, IDOK);
  });
  EXPECT_EQ(Stored(kPerfMode), "1");
  EXPECT_EQ(Stored(kDrawMode), "1");
  EXPECT_EQ(Stored({kReg, "mw.ini", "Global", "PerfMode"}), std::nullopt) << "not in the settings store";
}

using BasicSkinTest = OptionsTest;

TEST_F(BasicSkinTest, LaterFontKeysWinWhenSeveralAreSet) {
  struct Case {
    std::vector<const char*> stored;  // keys stored as 1
    std::vector<int> ticked;
  } cases[] = {
      {{}, {}},
      {{"intelFonts"}, {IDC_BASIC_INTELLIGENT_FONTS}},
      {{"intelFonts", "rightText"}, {IDC_BASIC_RIGHT_TEXT}},
      {{"rightText", "centreText"}, {IDC_BASIC_CENTRED_TEXT}},
      {{"intelFonts", "rightText", "centreText", "doBorders", "stretchBitmap"},
       {IDC_BASIC_BORDERS, IDC_BASIC_STRETCH, IDC_BASIC_CENTRED_TEXT}},
  };
  for (const Case& c : cases) {
    testing_support::DeleteTree(HKEY_CURRENT_USER, testing_support::SettingsKey("mw5.ini", "BitmapTitlebar"));
    for (const char* key : c.stored) Put(Basic(key), "1");
    BasicSkinDialog dialog;
    std::vector<int> ticked;
    RunDialog(dialog, "Basic skin settings", [&ticked](HWND d) {
      for (int id : {IDC_BASIC_BORDERS, IDC_BASIC_STRETCH, IDC_BASIC_INTELLIGENT_FONTS, IDC_BASIC_RIGHT_TEXT,
                     IDC_BASIC_CENTRED_TEXT})
        if (Checked(d, id)) ticked.push_back(id);
      Press(d, IDOK);
    });
    EXPECT_EQ(ticked, c.ticked) << c.stored.size() << " keys";
  }
  // The last case: OK writes the options as shown.
  EXPECT_EQ(Stored(Basic("intelFonts")), "0");
  EXPECT_EQ(Stored(Basic("rightText")), "0");
  EXPECT_EQ(Stored(Basic("centreText")), "1");
  EXPECT_EQ(Stored(Basic("doBorders")), "1");
  EXPECT_EQ(Stored(Basic("stretchBitmap")), "1");
}

TEST_F(BasicSkinTest, AFontOptionClickUnticksTheOtherTwo) {
  Put(Basic("centreText"), "1");
  BasicSkinDialog dialog;
  RunDialog(dialog, "Basic skin settings", [](HWND d) {
    Click(d, IDC_BASIC_RIGHT_TEXT);
    EXPECT_TRUE(Checked(d, IDC_BASIC_RIGHT_TEXT));
    EXPECT_FALSE(Checked(d, IDC_BASIC_CENTRED_TEXT));
    Click(d, IDC_BASIC_INTELLIGENT_FONTS);
    EXPECT_TRUE(Checked(d, IDC_BASIC_INTELLIGENT_FONTS));
    EXPECT_FALSE(Checked(d, IDC_BASIC_RIGHT_TEXT));
    // Clicking the ticked option leaves none of the three ticked.
    Click(d, IDC_BASIC_INTELLIGENT_FONTS);
    for (int id : {IDC_BASIC_INTELLIGENT_FONTS, IDC_BASIC_RIGHT_TEXT, IDC_BASIC_CENTRED_TEXT})
      EXPECT_FALSE(Checked(d, id)) << id;
    Click(d, IDC_BASIC_STRETCH);  // not a font option: leaves them alone
    Click(d, IDC_BASIC_CENTRED_TEXT);
    Click(d, IDC_BASIC_BORDERS);
    EXPECT_TRUE(Checked(d, IDC_BASIC_CENTRED_TEXT));
    Press(d, IDOK);
  });
  const std::pair<const char*, const char*> written[] = {
      {"doBorders", "1"}, {"stretchBitmap", "1"}, {"intelFonts", "0"}, {"rightText", "0"}, {"centreText", "1"}};
  for (const auto& [key, value] : written) EXPECT_EQ(Stored(Basic(key)), value) << key;
}

TEST_F(BasicSkinTest, CancelWritesNothing) {
  BasicSkinDialog dialog;
  RunDialog(dialog, "Basic skin settings", [](HWND d) {
    Click(d, IDC_BASIC_BORDERS);
    Press(d, IDCANCEL);
  });
  EXPECT_TRUE(RegistryValueNames("mw5.ini", "BitmapTitlebar").empty());
}

}  // namespace
}  // namespace options_test
