// Ok, Cancel (and Escape and the close box), Unload, and what Apply and OK
// do when no skin is selected.
#include <gtest/gtest.h>

#include "config/shell/AppGlobals.h"
#include "config/shell/CommandTexts.h"
#include "framework/UiThread.h"
#include "tests/apply/CommandsFixture.h"
#include "tests/standins/engine/driver/EngineProcess.h"

namespace apply_tests {
namespace {

using testing_support::EngineProcess;

class CloseCommandsTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    world_.AddSkin("Aqua", "Aqua Marine", "WallPaper=Walls\\aqua.bmp\r\n");
    world_.Write("Aqua\\Aqua.SSD", "[SkinStyles]\r\nNumber=2\r\n[SkinStyle1]\r\nSkin=Aqua_Red.uis\r\n");
    world_.AddSkin("Plain", "Plain Jane");
  }
  void StartEngine() { ASSERT_TRUE(engine_.Start()); }

  // Changes what a user can change on the pages whose settings wait for
  // Apply, OK or Unload: every check box, and the first row of every
  // multiple-selection list, of the page on show.
  void TickTheOptionPages() {
    for (int rail : {1005, 1001, 1003}) {
      Click(rail);
      EnumChildWindows(Main(), &TickControl, 0);
    }
    Click(1000);
  }
  static BOOL CALLBACK TickControl(HWND control, LPARAM) {
    if (!IsWindowVisible(control)) return TRUE;
    char cls[32] = {};
    GetClassNameA(control, cls, sizeof cls);
    const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
    if (lstrcmpiA(cls, "Button") == 0 && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
      SendMessageA(control, BM_CLICK, 0, 0);
    if (lstrcmpiA(cls, "ListBox") == 0 && (style & LBS_MULTIPLESEL) && SendMessageA(control, LB_GETCOUNT, 0, 0) > 0) {
      SendMessageA(control, LB_SETSEL, TRUE, 0);
      SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control));
    }
    return TRUE;
  }

  EngineProcess engine_;
};

TEST_F(CloseCommandsTest, OkRecordsTheSkinAndStyleAndClosesWithoutTellingTheEngine) {
  StartEngine();
  OpenMainWindow();
  SelectSkin("Aqua Marine", 1);
  Click(kOkButton);
  EXPECT_EQ(Main(), nullptr) << "OK ends the main window";
  EXPECT_EQ(Setting("MWZudoDA", "SubSkin"), "1");
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("Aqua\\Aqua_Red.uis"));
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Aqua Marine");
  EXPECT_EQ(Setting("Recent", "1"), world_.PathOf("Aqua\\Aqua_Red.uis"));
  EXPECT_EQ(Setting("Recent", "next"), "2");
  // The engine is sent nothing (a send would have been logged before it returned).
  EXPECT_TRUE(engine_.Codes().empty());
  EXPECT_TRUE(shown_.empty()) << "OK offers no wallpaper";
}

TEST_F(CloseCommandsTest, OkStoresStyleZeroWhenNoStyleIsChosen) {
  struct Case {
    const char* skin;
    int style;
  } cases[] = {{"Aqua Marine", 0}, {"Plain Jane", 0}};
  for (const Case& c : cases) {
    SetSetting("MWZudoDA", "SubSkin", "5");
    OpenMainWindow();
    SelectSkin(c.skin, c.style);
    Click(kOkButton);
    EXPECT_EQ(Setting("MWZudoDA", "SubSkin"), "0") << c.skin;
  }
  // "SubSkin" 3 leaves a two-style box without a selection: the skin's own file.
  SetSetting("MWZudoDA", "SubSkin", "3");
  OpenMainWindow();
  SelectSkin("Aqua Marine", -1);
  Click(kOkButton);
  EXPECT_EQ(Setting("MWZudoDA", "SubSkin"), "0");
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("Aqua\\Aqua.uis"));
}

TEST_F(CloseCommandsTest, CancelEscapeAndTheCloseBoxWriteNothing) {
  StartEngine();
  struct Way {
    const char* name;
    void (*close)(HWND main);
  } ways[] = {
      {"Cancel", [](HWND main) { SendMessageA(GetDlgItem(main, kCancelButton), BM_CLICK, 0, 0); }},
      {"Escape", [](HWND main) { SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }},
      // The dialog manager posts the cancel command for the close box.
      {"close box", [](HWND main) { SendMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    OpenMainWindow();
    TickTheOptionPages();
    SelectSkin("Aqua Marine", 1);
    const SettingsTree before = ReadSettingsTree();
    way.close(Main());
    fw::PumpMessagesUntil([this] { return Main() == nullptr; }, 3000);
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(ReadSettingsTree(), before);
  }
  EXPECT_TRUE(engine_.Codes().empty());
  EXPECT_TRUE(shown_.empty());
}

TEST_F(CloseCommandsTest, UnloadAsksAndStopsOnNo) {
  StartEngine();
  OpenMainWindow();
  answers_ = {IDNO};
  Click(kUnloadButton);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Are you sure you want to unload Mantlework?");
  EXPECT_EQ(shown_[0].caption, "Unload Mantlework?");
  EXPECT_EQ(shown_[0].flags, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_NE(Main(), nullptr) << "No leaves the program open";
  EXPECT_TRUE(engine_.Codes().empty());

  answers_ = {IDYES};
  Click(kUnloadButton);
  EXPECT_EQ(shown_.size(), 2u);
  EXPECT_EQ(engine_.Codes(), (std::vector<unsigned>{8888}));
  EXPECT_EQ(Main(), nullptr);
}

TEST_F(CloseCommandsTest, UnloadWarnOtherThanOneDoesNotAsk) {
  StartEngine();
  for (const char* warn : {"0", "2"}) {
    SetSetting("MWZudoDA", "UnloadWarn", warn);
    OpenMainWindow();
    Click(kUnloadButton);
    EXPECT_EQ(Main(), nullptr) << warn;
  }
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(engine_.Codes(), (std::vector<unsigned>{8888, 8888}));
}

TEST_F(CloseCommandsTest, UnloadWithoutTheEngineShowsNothingAndCloses) {
  ASSERT_EQ(FindWindowA("#32770", "Mantlework"), nullptr);
  SetSetting("MWZudoDA", "UnloadWarn", "0");
  OpenMainWindow();
  Click(kUnloadButton);
  EXPECT_EQ(Main(), nullptr);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(CloseCommandsTest, WithNoSelectionTheCurrentSkinStays) {
  StartEngine();
  SetSetting("MWZudoDA", "SkinSet", "C:\\skins\\Old\\Old.uis");
  SetSetting("MWZudoDA", "SkinSet2", "Old skin");
  SetSetting("MWZudoDA", "SubSkin", "1");
  OpenMainWindow();
  // "Old skin" is not installed: sorted by name, nothing is selected.
  ASSERT_EQ(g_skinsPage->GetSelectedSkinFolder(), "");
  const SettingsTree before = ReadSettingsTree();
  Click(kApplyButton);
  EXPECT_EQ(ReadSettingsTree(), before) << "Apply records no skin";
  EXPECT_EQ(engine_.Codes(), (std::vector<unsigned>{1238, 8889})) << "the engine rereads the saved pages";
  EXPECT_TRUE(shown_.empty());
  Click(kOkButton);
  EXPECT_EQ(Main(), nullptr);
  EXPECT_EQ(ReadSettingsTree(), before) << "OK records no skin";
  EXPECT_EQ(engine_.Codes().size(), 2u);
}

TEST_F(CloseCommandsTest, TheDisabledEntryIsRecordedAsNoSkin) {
  OpenMainWindow();
  SelectSkin(" Disabled");
  Click(kOkButton);
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet"), world_.PathOf("_Disabled\\_Disabled.uis"));
  // Its description does not exist: the empty name, which reads back as " Disabled".
  EXPECT_EQ(Setting("MWZudoDA", "SubSkin"), "0");
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), std::nullopt);
}

}  // namespace
}  // namespace apply_tests
