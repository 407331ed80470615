#include "config/shell/SkinCommands.h"

#include "config/options/CMyPropertyPage2.h"
#include "config/options/CMyPropertyPage3.h"
#include "config/options/CMyPropertyPage5.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CommandTexts.h"
#include "config/shell/EngineLink.h"
#include "config/shell/PersonalityOffer.h"
#include "config/skins/CMyPropertyPage1.h"
#include "config/skins/SkinFiles.h"
#include "config/skins/SkinProfile.h"
#include "framework/Shell.h"
#include "logic/shell/RecentRing.h"
#include "logic/skins/SkinPaths.h"
#include "logic/skins/SkinStyles.h"
#include "shared/SettingsStore.h"

namespace {

using namespace command_settings;

void WriteSetting(const char* key, const std::string& value) { ProfileSetString(kSection, key, value, kFile); }

int ReadOption(const char* section, const char* key, int defaultValue) {
  return ProfileGetInt(section, key, defaultValue, kFile);
}

void AdvanceRecentRing(const std::string& skinFile) {
  const logic::RecentStep step = logic::StepRecentRing(ProfileGetInt(kRecentSection, kRecentNextRead, 1, kRecentFile));
  ProfileSetString(kRecentSection, std::to_string(step.slot), skinFile, kRecentFile);
  ProfileSetString(kRecentSection, kRecentNextWritten, std::to_string(step.next), kRecentFile);
}

// Saves the pages, then resolves the selection taken before them; nothing
// when there is no selection.
std::optional<SkinChoice> SaveAndChoose() {
  const std::optional<SelectedSkin> selected = TakeSelectedSkin();
  SaveOpenedPages();
  if (!selected) return std::nullopt;
  return ChooseSkinFile(*selected);
}

}  // namespace

void SaveOpenedPages() {
  if (g_settingsPage) g_settingsPage->SaveSettings();
  if (g_systemPage) g_systemPage->SaveSettings();
  if (g_backgroundsPage) g_backgroundsPage->SaveSettings();
}

std::optional<SelectedSkin> TakeSelectedSkin() {
  if (!g_skinsPage) return std::nullopt;
  SelectedSkin selected{g_skinsPage->GetSelectedSkinFolder(), g_skinsPage->GetSelectedStyleIndex()};
  if (selected.folder.empty()) return std::nullopt;
  return selected;
}

SkinChoice ChooseSkinFile(const SelectedSkin& selected) {
  const std::string installDir = GetInstallDir();
  SkinChoice choice;
  choice.skinFile = ResolveSkinFile(selected.folder, selected.style);
  choice.name = OpenSkinProfile(logic::SkinFilePath(installDir, selected.folder, ".uis"))
                    ->GetString("TitlebarSkin", "SkinName", "");
  const int styleCount = logic::StyleCount(*OpenSkinProfile(logic::SkinFilePath(installDir, selected.folder, ".SSD")));
  choice.style = styleCount > 0 && selected.style > 0 ? selected.style : 0;
  return choice;
}

void RecordSkin(const SkinChoice& choice) {
  WriteSetting(kSkinFile, choice.skinFile);
  // The name decides whether this is a new skin: applying the same skin
  // again, in any style, leaves the ring alone.
  if (ProfileGetString(kSection, kSkinName, "", kFile) == choice.name) return;
  WriteSetting(kSkinName, choice.name);
  AdvanceRecentRing(choice.skinFile);
}

void RunApplyCommand(HWND owner) {
  // The engine that is running when the user presses Apply gets both codes;
  // one that quits while a question is open gets neither, and one started
  // meanwhile was not running when the user applied.
  const HWND engine = EngineWindow();
  if (const std::optional<SkinChoice> choice = SaveAndChoose()) {
    RecordSkin(*choice);
    // The icon theme is offered only together with the wallpaper.
    if (ReadOption(kSection, kWallpaper, 1) == 1 && !choice->skinFile.empty()) {
      const Personality personality = ReadPersonality(choice->skinFile);
      OfferWallpaper(owner, personality.wallpaper);
      if (ReadOption(kSection, kIcons, 1) == 1) OfferIconTheme(owner, personality.iconTheme);
    }
  }
  // Every setting is in place: the engine rereads them, then applies the skin.
  SendEngineCode(engine, engine_code::kRereadSettings);
  SendEngineCode(engine, engine_code::kApplySkin);
}

bool RunOkCommand() {
  if (const std::optional<SkinChoice> choice = SaveAndChoose()) {
    WriteSetting(kStyle, std::to_string(choice->style));
    RecordSkin(*choice);
  }
  return true;
}

bool RunUnloadCommand(HWND owner) {
  SaveOpenedPages();
  if (ReadOption(kUnloadWarnSection, kUnloadWarn, 1) == 1 &&
      fw::ShowMessage(owner, command_texts::kUnloadQuestion, command_texts::kUnloadCaption,
                      MB_ICONQUESTION | MB_YESNO) != IDYES)
    return false;
  SendEngineCode(engine_code::kUnload);
  return true;
}
