#include "config/options/CMyPropertyPage5.h"

#include "config/options/CheckList.h"
#include "config/options/OptionSwitch.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/EngineLink.h"
#include "framework/Shell.h"
#include "shared/SettingsStore.h"

namespace {

const std::vector<std::string> kLabels = {
    "-Startup options",
    "Show this configuration dialog when Mantlework starts",
    "Place the Mantlework icon in the system tray (needs a restart)",
    "Automatically run Mantlework at startup",
    "-General options",
    "Display a warning prompt when unloading Mantlework",
    "Display a warning prompt if a skin wants to apply new wallpaper, icons, etc.",
    "Fade non-selected skins in the skin lists",
    "Hide the disable MW dialog at startup",
};

constexpr SwitchStore kStore = SwitchStore::Profile;
const char kMw5[] = "mw5.ini";
const char kMain[] = "MWZudoDA";

const ShownSwitches kSwitches = {
    {1, {kStore, kMw5, kMain, "ShowConfig", "ShowConfig", 0, 1}},
    {2, {kStore, kMw5, kMain, "SysTray", "SysTray", 1, 1}},
    {3, {SwitchStore::StartupRun, "", "", "", "", 0, 1}},
    {5, {kStore, kMw5, kMain, "UnloadWarn", "UnloadWarn", 1, 1}},
    {6, {kStore, kMw5, kMain, "Prompt", "Prompt", 1, 1}},
    {7, {kStore, kMw5, kMain, "Fade", "Fade", 0, 1}},
    {8, {SwitchStore::ProfileFile, "mw.ini", "Global", "NoShowWarning", "NoShowWarning", 0, 1}},
};

// The web buttons; their captions show the same addresses.
struct WebSite {
  int buttonId;
  const char* address;
};
constexpr WebSite kWebSites[] = {
    {IDC_SYSTEM_PRODUCT_SITE, "http://www.mantlework.example/"},
    {IDC_SYSTEM_MAKER_SITE, "http://www.orrisoft.example/"},
    {IDC_SYSTEM_SKINS_SITE, "http://skins.mantlework.example/"},
};

// Other parts of the product leave a message for every user of the machine.
constexpr std::size_t kNewsBufferSize = 1024;

}  // namespace

CMyPropertyPage5::CMyPropertyPage5() : CConfigPage(IDD_SYSTEM_PAGE, "mwconfig5.chm", ListColour::White) {
  OnDrawItem(IDC_SYSTEM_OPTIONS_LIST, &CMyPropertyPage5::OnDrawCheckItem);
  for (const WebSite& site : kWebSites) OnClick(site.buttonId, [this, address = site.address] { OnWebSite(address); });
  OnClick(IDC_SYSTEM_RELEASE_NOTES, &CMyPropertyPage5::OnReleaseNotes);
  OnClick(IDC_SYSTEM_INTERNET_OPTIONS, &CMyPropertyPage5::OnInternetOptions);
}

HWND CMyPropertyPage5::List() const { return Item(IDC_SYSTEM_OPTIONS_LIST); }

bool CMyPropertyPage5::OnInitDialog() {
  g_systemPage = this;
  ShowSwitchList(List(), kLabels, kSwitches);
  SetItemText(IDC_SYSTEM_NEWS, ProfileGetMachineString(kMain, "Message", "", "MW5.ini", kNewsBufferSize));
  return true;
}

void CMyPropertyPage5::SaveSettings() { SaveCheckListSwitches(List(), kSwitches); }

void CMyPropertyPage5::OnDrawCheckItem(const DRAWITEMSTRUCT& item) { DrawCheckListItem(List(), item); }

void CMyPropertyPage5::OnWebSite(const char* address) {
  FocusMainWindow();
  fw::ShellOpen(Hwnd(), address);
}

void CMyPropertyPage5::OnReleaseNotes() {
  FocusMainWindow();
  // From the program's folder, like the help files: the current folder may
  // be a skin folder unpacked from a downloaded archive.
  OpenHelpFile(Hwnd(), "readme.txt");
}

void CMyPropertyPage5::OnInternetOptions() {
  FocusMainWindow();
  PostEngineCode(engine_code::kInternetOptions);
}
