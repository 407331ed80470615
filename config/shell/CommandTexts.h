// The texts and settings of the main window's commands (Apply, OK, Unload):
// one table, so that wording and key spellings live in one place.
#pragma once

namespace command_texts {

// Localised through "mwlang.ini" section "ConfigDialog"; these are the
// built-in English texts.
inline const char kLangSection[] = "ConfigDialog";
inline const char kWallpaperCaptionKey[] = "Wall2";
inline const char kWallpaperCaption[] = "Apply Wallpaper?";
inline const char kWallpaperQuestionKey[] = "WALL1";
inline const char kWallpaperQuestion[] =
    "Do you wish to use the wallpaper that the author of this personality specified?";
inline const char kIconThemeCaptionKey[] = "IconMessTXT";
inline const char kIconThemeCaption[] = "Apply Icon Package?";
inline const char kIconThemeQuestionKey[] = "IconMess";
inline const char kIconThemeQuestion[] =
    "Do you wish to use the Glyphkit icon theme that the author of this personality specified?";

inline const char kUnloadQuestion[] = "Are you sure you want to unload Mantlework?";
inline const char kUnloadCaption[] = "Unload Mantlework?";

}  // namespace command_texts

namespace command_settings {

inline const char kFile[] = "mw5.ini";
inline const char kSection[] = "MWZudoDA";
inline const char kSkinFile[] = "SkinSet";
inline const char kSkinName[] = "SkinSet2";
inline const char kStyle[] = "SubSkin";
inline const char kWallpaper[] = "Wallpaper";
inline const char kIcons[] = "Icons";
inline const char kPrompt[] = "Prompt";
inline const char kUnloadWarn[] = "UnloadWarn";
inline const char kUnloadWarnSection[] = "MWzudoDA";  // the same section: names ignore case

inline const char kRecentFile[] = "MW5.ini";
inline const char kRecentSection[] = "Recent";
inline const char kRecentNextRead[] = "Next";
inline const char kRecentNextWritten[] = "next";  // one value with the above

// The icon-theme product's program, machine-wide.
inline const char kIconThemeKey[] = "SOFTWARE\\Orrisoft\\Glyphkit\\Settings";
inline const char kIconThemeValue[] = "Installed";

}  // namespace command_settings
