#include "config/options/AdvancedSettingsDialog.h"

#include <commdlg.h>

#include <string>

#include "config/options/OptionSwitch.h"
#include "config/resources/OptionsIds.h"
#include "framework/Ddx.h"
#include "shared/SettingsStore.h"

namespace {

const char kMw5[] = "mw5.ini";
const char kMain[] = "MWZudoDA";
constexpr SwitchStore kStore = SwitchStore::Profile;

const ShownSwitches kSwitches = {
    {IDC_ADVANCED_EXPLORER_COLOUR, {kStore, kMw5, kMain, "DoExplorerColour", "DoExplorerColour", 0, 1}},
    // Ticked shows the inactive state, which the engine's fast mode skips.
    {IDC_ADVANCED_INACTIVE_STATE, {kStore, kMw5, kMain, "FastExplorer", "FastExplorer", 1, 0}},
    {IDC_ADVANCED_SEMI_TRANSPARENT, {kStore, kMw5, kMain, "ExpTrans", "ExpTrans", 0, 1}},
    {IDC_ADVANCED_PER_APP_COLOURS, {kStore, "mw.ini", "Global", "PerAppCol", "PerAppCol", 0, 1}},
};

// The title-bar click actions; the stored value is the index.
const char* const kClickActions[] = {
    "- Use Skin Setting -", "Close Window",      "Minimize Window",  "Maximize Window",
    "Rollup/Down Window",   "Set Always On Top", "Show System Menu", "Send to bottom",
};
const char kActionFile[] = "mw.ini";
const char kActionSection[] = "GLOBAL";

// The Explorer text colour, one byte per channel.
struct ColourKeys {
  const char* key;
  int shift;
};
constexpr ColourKeys kColourKeys[] = {{"ExpR", 0}, {"ExpG", 8}, {"ExpB", 16}};

COLORREF StoredExplorerColour() {
  COLORREF colour = 0;
  for (const ColourKeys& c : kColourKeys)
    colour |= static_cast<COLORREF>(ProfileGetInt(kMain, c.key, 0, "MW5.INI") & 0xFF) << c.shift;
  return colour;
}

void StoreExplorerColour(COLORREF colour) {
  for (const ColourKeys& c : kColourKeys)
    ProfileSetString(kMain, c.key, std::to_string((colour >> c.shift) & 0xFF), kMw5);
}

}  // namespace

AdvancedSettingsDialog::AdvancedSettingsDialog() : fw::Dialog(IDD_ADVANCED_SETTINGS) {
  OnClick(IDC_ADVANCED_EXPLORER_COLOUR, &AdvancedSettingsDialog::OnExplorerColourClick);
  OnClick(IDC_ADVANCED_SET_COLOUR, &AdvancedSettingsDialog::OnSetColour);
}

bool AdvancedSettingsDialog::OnInitDialog() {
  LoadCheckBoxSwitches(Hwnd(), kSwitches);
  OnExplorerColourClick();
  FillActionBox(IDC_ADVANCED_DOUBLE_CLICK, "DOUBLEOPT");
  FillActionBox(IDC_ADVANCED_RIGHT_CLICK, "RIGHTOPT");
  return true;
}

void AdvancedSettingsDialog::FillActionBox(int id, const char* key) {
  for (const char* action : kClickActions) fw::ComboAddString(Item(id), action);
  // An index outside the list leaves the box without a selection.
  fw::ComboSetCurSel(Item(id), ProfileGetInt(kActionSection, key, 0, kActionFile));
}

void AdvancedSettingsDialog::OnExplorerColourClick() {
  EnableWindow(Item(IDC_ADVANCED_SET_COLOUR), IsChecked(IDC_ADVANCED_EXPLORER_COLOUR));
}

void AdvancedSettingsDialog::OnSetColour() {
  // The chooser's own custom colours, kept for the rest of the run.
  static COLORREF customColours[16] = {};
  const COLORREF start = StoredExplorerColour();
  CHOOSECOLORA chooser{};
  chooser.lStructSize = sizeof chooser;
  // Owned by this dialog, so that it stays in front and the dialog waits for it.
  chooser.hwndOwner = Hwnd();
  chooser.rgbResult = start;
  chooser.lpCustColors = customColours;
  chooser.Flags = CC_FULLOPEN | CC_RGBINIT;
  const bool chosen = ChooseColorA(&chooser) != FALSE;
  StoreExplorerColour(chosen ? chooser.rgbResult : start);
}

void AdvancedSettingsDialog::SaveActionBox(int id, const char* key) {
  // No selection is stored as "-1".
  ProfileSetString(kActionSection, key, std::to_string(fw::ComboCurSel(Item(id))), kActionFile);
}

void AdvancedSettingsDialog::OnOK() {
  SaveCheckBoxSwitches(Hwnd(), kSwitches);
  SaveActionBox(IDC_ADVANCED_DOUBLE_CLICK, "DOUBLEOPT");
  SaveActionBox(IDC_ADVANCED_RIGHT_CLICK, "RIGHTOPT");
  End(IDOK);
}
