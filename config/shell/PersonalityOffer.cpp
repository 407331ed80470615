#include "config/shell/PersonalityOffer.h"

#include <optional>

#include "config/shell/CommandTexts.h"
#include "config/skins/SkinBitmap.h"
#include "config/skins/SkinProfile.h"
#include "framework/Handles.h"
#include "framework/Registry.h"
#include "framework/Shell.h"
#include "logic/shell/IconThemeCommand.h"
#include "logic/shell/WallpaperName.h"
#include "logic/skins/SkinPaths.h"
#include "shared/LangText.h"
#include "shared/SettingsStore.h"

namespace {

struct Question {
  const char* captionKey;
  const char* caption;
  const char* textKey;
  const char* text;
};
const Question kWallpaperQuestion{command_texts::kWallpaperCaptionKey, command_texts::kWallpaperCaption,
                                  command_texts::kWallpaperQuestionKey, command_texts::kWallpaperQuestion};
const Question kIconThemeQuestion{command_texts::kIconThemeCaptionKey, command_texts::kIconThemeCaption,
                                  command_texts::kIconThemeQuestionKey, command_texts::kIconThemeQuestion};

// Yes when the user says so, or at once when "Prompt" is 0.
bool UserAgrees(HWND owner, const Question& q) {
  if (ProfileGetInt(command_settings::kSection, command_settings::kPrompt, 1, command_settings::kFile) == 0)
    return true;
  const std::string caption = LangText(command_texts::kLangSection, q.captionKey, q.caption);
  const std::string text = LangText(command_texts::kLangSection, q.textKey, q.text);
  return fw::ShowMessage(owner, text, caption, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

}  // namespace

Personality ReadPersonality(const std::string& skinFile) {
  const auto uis = OpenSkinProfile(skinFile);
  return {uis->GetString("Personality", "WallPaper", ""), uis->GetString("Personality", "IconTheme", "")};
}

std::optional<std::string> OfferedWallpaper(const std::string& wallpaper) {
  std::optional<std::string> path = logic::WallpaperPath(GetInstallDir(), wallpaper);
  if (!path || !IsAcceptedBitmapFile(*path)) return std::nullopt;
  return path;
}

void OfferWallpaper(HWND owner, const std::string& wallpaper) {
  if (wallpaper.size() <= 1) return;
  std::optional<std::string> path = OfferedWallpaper(wallpaper);
  if (!path || !UserAgrees(owner, kWallpaperQuestion)) return;
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, &(*path)[0], SPIF_UPDATEINIFILE);
}

void OfferIconTheme(HWND owner, const std::string& iconTheme) {
  if (iconTheme.size() <= 1) return;
  const std::string program = IconThemeProgram();
  if (program.size() <= 1) return;
  const auto commandLine = logic::IconThemeCommandLine(program, GetInstallDir(), iconTheme);
  if (!commandLine || !UserAgrees(owner, kIconThemeQuestion)) return;
  fw::StartProgram(program, *commandLine);
}

std::string IconThemeProgram() {
  fw::RegKey key = fw::OpenKeyToRead(HKEY_LOCAL_MACHINE, command_settings::kIconThemeKey);
  if (!key) return {};
  return logic::UnquoteProgramPath(fw::QueryRegText(key.Get(), command_settings::kIconThemeValue, kTextBufferSize));
}
