#include "config/skins/SkinFiles.h"

#include "config/skins/SkinProfile.h"
#include "config/skins/SkinTexts.h"
#include "framework/Ddx.h"
#include "logic/skins/SkinPaths.h"
#include "logic/skins/SkinStyles.h"
#include "shared/SettingsStore.h"

namespace {

std::unique_ptr<logic::ProfileSource> OpenStyleFile(const std::string& installDir, const std::string& folder) {
  return OpenSkinProfile(logic::SkinFilePath(installDir, folder, ".SSD"));
}

}  // namespace

std::string ResolveSkinFile(const std::string& folder, int style) {
  const std::string installDir = GetInstallDir();
  const std::string styleFile = logic::StyleSkinFile(*OpenStyleFile(installDir, folder), style);
  if (styleFile.empty()) return logic::SkinFilePath(installDir, folder, ".uis");
  return installDir + "\\" + folder + "\\" + styleFile;
}

void ReadSkinStyles(const std::string& folder, HWND styleBox) {
  SendMessageA(styleBox, CB_RESETCONTENT, 0, 0);
  const std::vector<std::string> names = logic::StyleNames(*OpenStyleFile(GetInstallDir(), folder));
  if (names.empty()) {
    fw::ComboAddString(styleBox, skin_texts::kDefaultStyle);
    EnableWindow(styleBox, FALSE);
    return;
  }
  for (const std::string& name : names) fw::ComboAddString(styleBox, name);
  EnableWindow(styleBox, TRUE);
}

void SelectSkinStyle(HWND styleBox, int index) {
  // Said outright: not every list clears its selection for an index past
  // its items.
  fw::ComboSetCurSel(styleBox, index >= 0 && index < fw::ComboCount(styleBox) ? index : -1);
}
