#include "config/options/BasicSkinDialog.h"

#include "config/options/OptionSwitch.h"
#include "config/resources/OptionsIds.h"

namespace {

constexpr SwitchStore kStore = SwitchStore::Profile;
const char kMw5[] = "mw5.ini";
const char kSection[] = "BitmapTitlebar";

const ShownSwitches kSwitches = {
    {IDC_BASIC_BORDERS, {kStore, kMw5, kSection, "doBorders", "doBorders", 0, 1}},
    {IDC_BASIC_STRETCH, {kStore, kMw5, kSection, "stretchBitmap", "stretchBitmap", 0, 1}},
    {IDC_BASIC_INTELLIGENT_FONTS, {kStore, kMw5, kSection, "intelFonts", "intelFonts", 0, 1}},
    {IDC_BASIC_RIGHT_TEXT, {kStore, kMw5, kSection, "rightText", "rightText", 0, 1}},
    {IDC_BASIC_CENTRED_TEXT, {kStore, kMw5, kSection, "centreText", "centreText", 0, 1}},
};

// The exclusive font options, the strongest first: when stored settings
// tick several, the first ticked of these is the one shown.
constexpr int kFontOptions[] = {IDC_BASIC_CENTRED_TEXT, IDC_BASIC_RIGHT_TEXT, IDC_BASIC_INTELLIGENT_FONTS};

}  // namespace

BasicSkinDialog::BasicSkinDialog() : fw::Dialog(IDD_BASIC_SKIN) {
  for (int id : kFontOptions) OnClick(id, [this, id] { OnFontOptionClick(id); });
}

bool BasicSkinDialog::OnInitDialog() {
  LoadCheckBoxSwitches(Hwnd(), kSwitches);
  for (int id : kFontOptions) {
    if (IsChecked(id)) {
      OnFontOptionClick(id);
      break;
    }
  }
  return true;
}

void BasicSkinDialog::OnFontOptionClick(int clicked) {
  for (int id : kFontOptions)
    if (id != clicked) SetChecked(id, false);
}

void BasicSkinDialog::OnOK() {
  SaveCheckBoxSwitches(Hwnd(), kSwitches);
  End(IDOK);
}
