#include "config/options/PerAppSettingsDialog.h"

#include "config/options/CheckList.h"
#include "config/options/PerAppFiles.h"
#include "config/resources/PerAppIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CSelectSkinDlg.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "logic/options/PerAppList.h"

namespace {

enum SkinMode { kDefaultSkin = 0, kSpecifiedSkin = 1 };
constexpr char kDefaultSkinName[] = "Default systemwide skin";
constexpr char kSkinKey[] = "Skin";

const std::vector<std::string> kOptionLabels = {
    "-Total exclusion",
    "Ignore this application and do not skin it",
    "-Non exclusion options",
    "Skin this app even if it uses Direct3D (3D app for example)",
    "Use an alternative method for handling mouse clicks on titlebars",
    "-Feature disabling",
    "Disable background bitmaps for this app",
    "Disable flat toolbars for this app",
    "Disable scrollbars for this app",
    "-Advanced Features",
    "This exclusion is not inherited by any apps launched by this app",
};

// The option keys in the order the engine has always found them written,
// with the row of each.
struct OptionKey {
  const char* key;
  int row;
};
const OptionKey kOptionKeys[] = {
    {"DirectXIsOk", 3},
    {"IgnoreApp", 1},
    {"ButtonFix", 4},
    {"NoBitmaps", 6},
    {"NoFlatTool", 7},
    {"NoScroll", 8},
    {"NoExclusionInheriting", 10},
};

std::string SettingsPath() { return PerAppFilePath(logic::PerAppKind::Setting); }

}  // namespace

bool RefuseUnstorableName(HWND owner, const std::string& name) {
  if (logic::IsStorableSectionName(name)) return false;
  fw::ShowMessage(owner,
                  "The application name \"" + name +
                      "\" cannot be kept in the per application settings: it contains a character that the settings "
                      "files reserve ([, ] or =) or a line break.",
                  "Per application settings", MB_OK | MB_ICONWARNING);
  return true;
}

void RunPerAppSettings(HWND owner, const std::string& applicationName) {
  if (RefuseUnstorableName(owner, applicationName)) return;
  PerAppSettingsDialog dialog(applicationName);
  dialog.RunModal(owner);
}

PerAppSettingsDialog::PerAppSettingsDialog(std::string applicationName)
    : fw::Dialog(IDD_PER_APP_SETTINGS), m_applicationName(std::move(applicationName)) {
  OnClick(IDC_PER_APP_SELECT_SKIN, &PerAppSettingsDialog::OnSelectSkin);
  OnCommand(IDC_PER_APP_SKIN_MODE, CBN_SELCHANGE, &PerAppSettingsDialog::OnSkinModeChange);
  OnDrawItem(IDC_PER_APP_OPTIONS,
             [this](const DRAWITEMSTRUCT& item) { DrawCheckListItem(Item(IDC_PER_APP_OPTIONS), item); });
  OnMessage(WM_CTLCOLORLISTBOX, [](WPARAM, LPARAM) -> std::optional<LRESULT> {
    return reinterpret_cast<LRESULT>(g_whiteBrush ? g_whiteBrush : GetStockObject(WHITE_BRUSH));
  });
}

bool PerAppSettingsDialog::OnInitDialog() {
  HWND mode = Item(IDC_PER_APP_SKIN_MODE);
  fw::ComboAddString(mode, "Use default skin");
  fw::ComboAddString(mode, "Use specified skin");
  fw::ComboSetCurSel(mode, kDefaultSkin);
  FillCheckList(Item(IDC_PER_APP_OPTIONS), kOptionLabels);
  ReadSection();
  // Ticking rows scrolls the list to them; the user starts at the top.
  SendMessageA(Item(IDC_PER_APP_OPTIONS), LB_SETTOPINDEX, 0, 0);
  SetItemText(IDC_PER_APP_NAME, m_applicationName);
  ShowSkinName();
  return true;
}

void PerAppSettingsDialog::ReadSection() {
  const std::string path = SettingsPath();
  char skin[255] = "";
  GetPrivateProfileStringA(m_applicationName.c_str(), kSkinKey, "", skin, sizeof skin, path.c_str());
  m_skinName = logic::PerAppSkinName(skin);
  fw::ComboSetCurSel(Item(IDC_PER_APP_SKIN_MODE), m_skinName.empty() ? kDefaultSkin : kSpecifiedSkin);
  for (const OptionKey& option : kOptionKeys) {
    const UINT value = GetPrivateProfileIntA(m_applicationName.c_str(), option.key, 0, path.c_str());
    fw::ListSetSelected(Item(IDC_PER_APP_OPTIONS), option.row, value == 1);
  }
}

void PerAppSettingsDialog::WriteSection() const {
  const std::string path = SettingsPath();
  const char* section = m_applicationName.c_str();
  // A specified skin that was never chosen stores nothing: the application
  // keeps the default skin rather than a skin named after a label.
  const bool storeSkin = UsesSpecifiedSkin() && !m_skinName.empty();
  WritePrivateProfileStringA(section, kSkinKey, storeSkin ? m_skinName.c_str() : nullptr, path.c_str());
  for (const OptionKey& option : kOptionKeys) {
    const bool ticked = fw::ListIsSelected(Item(IDC_PER_APP_OPTIONS), option.row);
    WritePrivateProfileStringA(section, option.key, ticked ? "1" : "0", path.c_str());
  }
}

void PerAppSettingsDialog::OnOK() {
  WriteSection();
  End(IDOK);
}

void PerAppSettingsDialog::OnSelectSkin() {
  const std::string choice = RunSelectSkin(m_skinName, Hwnd());
  if (choice.empty()) return;  // closed without choosing
  m_skinName = logic::PerAppSkinName(choice);
  fw::ComboSetCurSel(Item(IDC_PER_APP_SKIN_MODE), kSpecifiedSkin);
  ShowSkinName();
}

void PerAppSettingsDialog::OnSkinModeChange() {
  // Asking for a specified skin before one was chosen goes straight to the
  // choice; leaving that without a skin keeps the default.
  if (UsesSpecifiedSkin() && m_skinName.empty()) {
    OnSelectSkin();
    if (m_skinName.empty()) fw::ComboSetCurSel(Item(IDC_PER_APP_SKIN_MODE), kDefaultSkin);
  }
  ShowSkinName();
}

bool PerAppSettingsDialog::UsesSpecifiedSkin() const {
  return fw::ComboCurSel(Item(IDC_PER_APP_SKIN_MODE)) == kSpecifiedSkin;
}

void PerAppSettingsDialog::ShowSkinName() const {
  SetItemText(IDC_PER_APP_SKIN_NAME, UsesSpecifiedSkin() && !m_skinName.empty() ? m_skinName : kDefaultSkinName);
}
