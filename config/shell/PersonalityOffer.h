// The extras a skin's author may name in its description, section
// "Personality": a desktop wallpaper and an icon theme for the Glyphkit
// icon-theme program. Apply offers them after recording the skin; each is
// asked about unless "Prompt" is 0, and applied on Yes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

struct Personality {
  std::string wallpaper;  // "WallPaper", relative to the install directory
  std::string iconTheme;  // "IconTheme", relative to the install directory
};
Personality ReadPersonality(const std::string& skinFile);

// The full path of the wallpaper a skin's value names, when it may be
// offered: a name inside the install directory (logic/shell/WallpaperName.h)
// of a file our bitmap reader accepts. Anything else offers no wallpaper.
std::optional<std::string> OfferedWallpaper(const std::string& wallpaper);

// Sets the desktop wallpaper (stored in the user's profile) when the value
// is longer than one character, names a wallpaper that may be offered, and
// the user agrees.
void OfferWallpaper(HWND owner, const std::string& wallpaper);

// Starts the icon-theme program with the theme when the value is longer
// than one character, the program is installed and the user agrees. A
// theme or program path that cannot be passed safely on a command line
// (see logic/shell/IconThemeCommand.h) is not offered.
void OfferIconTheme(HWND owner, const std::string& iconTheme);

// The icon-theme program's full path as its installer recorded it
// (machine-wide), or empty.
std::string IconThemeProgram();
