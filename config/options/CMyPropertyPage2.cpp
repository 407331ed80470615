#include "config/options/CMyPropertyPage2.h"

#include "config/options/AdvancedSettingsDialog.h"
#include "config/options/BasicSkinDialog.h"
#include "config/options/CheckList.h"
#include "config/options/OptionSwitch.h"
#include "config/options/PerformanceDialog.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"

namespace {

const std::vector<std::string> kLabels = {
    "-Skin buttons",
    "Standard window buttons (Ok, Cancel, etc.)",
    "Checkboxes and radio buttons",
    "Taskbar buttons",
    "Toolbar buttons",
    "-Skin controls",
    "Menu borders",
    "Progress bar controls",
    "Tab controls",
    "Scrollbars (except Internet Explorer)",
    "Statusbar",
    "Menu Backgrounds",
    "-Skin window backgrounds",
    "Dialog backgrounds (see Backgrounds to override)",
    "Explorer backgrounds (see Backgrounds to override)",
    "Stretch Explorer background image",
    "-Enhance Desktop elements",
    "Make 3D toolbars flat style (if not skinned)",
    "Make desktop icon text backgrounds transparent",
    "Apply the skins colour scheme (recommended)",
    "Apply any wallpaper supplied",
    "Apply any icon packages supplied (GK required)",
    "Use skin sounds (if any)",
};

// Most switches live in the settings store; a few are read by the engine
// from the real profile files "mw.ini" and "mw5.ini" of the Windows folder.
constexpr SwitchStore kStore = SwitchStore::Profile;
constexpr SwitchStore kFile = SwitchStore::ProfileFile;
const char kMw5[] = "mw5.ini";
const char kMw[] = "mw.ini";
const char kMain[] = "MWZudoDA";

// In the order the engine's switches have always been read and written.
const ShownSwitches kSwitches = {
    {3, {kStore, kMw5, kMain, "TaskBar", "TaskBar", 0, 1}},
    {1, {kStore, kMw5, kMain, "UseButtons", "UseButtons", 0, 1}},
    {2, {kStore, kMw5, kMain, "UseChecks", "UseChecks", 0, 1}},
    {4, {kStore, kMw5, kMain, "TOOLON", "TOOLON", 1, 1}},
    {6, {kStore, kMw5, kMain, "DoMenuBorders", "DoMenuBorders", 0, 1}},
    {7, {kFile, kMw, "global", "Noprogress", "noProgress", 0, 0}},
    {8, {kFile, kMw, "global", "notabs", "noTabs", 0, 0}},
    {9, {kFile, kMw, "global", "noScroll", "noScroll", 0, 0}},
    {10, {kStore, kMw, "global", "nostatus", "noStatus", 0, 0}},
    {11, {kStore, kMw, "global", "nomenu", "noMenu", 0, 0}},
    {13, {kStore, kMw5, kMain, "noDiaBitmaps", "noDiaBitmaps", 0, 0}},
    {14, {kStore, kMw5, kMain, "noExpBitmaps", "noExpBitmaps", 0, 0}},
    {15, {kStore, kMw5, kMain, "stretchBitmaps", "stretchBitmaps", 0, 1}},
    {17, {kStore, kMw5, kMain, "noFlatTool", "noFlatTool", 0, 0}},
    {18, {kStore, kMw5, kMain, "transTxt", "transTxt", 0, 1}},
    {19, {kStore, kMw5, kMain, "AllowCol", "AllowCol", 1, 1}},
    {20, {kStore, kMw5, kMain, "Wallpaper", "Wallpaper", 1, 1}},
    {21, {kStore, kMw5, kMain, "Icons", "Icons", 1, 1}},
    {22, {kFile, kMw5, "Global", "NoSound", "nosound", 0, 0}},
};

}  // namespace

CMyPropertyPage2::CMyPropertyPage2() : CConfigPage(IDD_SETTINGS_PAGE, "mwconfig2.chm", ListColour::White) {
  OnDrawItem(IDC_SETTINGS_LIST, &CMyPropertyPage2::OnDrawCheckItem);
  OnClick(IDC_SETTINGS_ADVANCED, &CMyPropertyPage2::OnOptionDialog<AdvancedSettingsDialog>);
  OnClick(IDC_SETTINGS_PERFORMANCE, &CMyPropertyPage2::OnOptionDialog<PerformanceDialog>);
  OnClick(IDC_SETTINGS_BASIC_SKIN, &CMyPropertyPage2::OnOptionDialog<BasicSkinDialog>);
}

HWND CMyPropertyPage2::List() const { return Item(IDC_SETTINGS_LIST); }

bool CMyPropertyPage2::OnInitDialog() {
  ShowSwitchList(List(), kLabels, kSwitches);
  g_settingsPage = this;
  return true;
}

void CMyPropertyPage2::SaveSettings() { SaveCheckListSwitches(List(), kSwitches); }

void CMyPropertyPage2::OnDrawCheckItem(const DRAWITEMSTRUCT& item) { DrawCheckListItem(List(), item); }

template <class D>
void CMyPropertyPage2::OnOptionDialog() {
  FocusMainWindow();
  D().RunModal(Hwnd());
}
