// What the main window's command buttons do (Apply Changes, Ok, Unload;
// Cancel only ends the window). CMainDialog binds the buttons; the work is
// here so that it can be read and tested apart from the window.
//
// With no skin selected on the Skins page (the current skin is no longer
// installed, or the page was never built), Apply and OK keep the current
// skin: they save the opened pages as usual but write none of "SkinSet",
// "SkinSet2", "Recent" or "SubSkin" and offer no wallpaper or icon theme;
// Apply still tells the engine to reread the settings, so the saved page
// options take effect with the skin that is already applied.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Saves the pages the user has opened, in the order Settings, System,
// Backgrounds; a page never shown has no pointer and nothing to save.
void SaveOpenedPages();

// The Skins page's selection: the skin's folder and the style box's index
// (0 the skin's own style, -1 when the box has no selection).
struct SelectedSkin {
  std::string folder;
  int style = 0;
};
// Nothing when no skin is selected or the Skins page does not exist.
std::optional<SelectedSkin> TakeSelectedSkin();

// A selected skin resolved to the files and names the settings record.
struct SkinChoice {
  std::string skinFile;  // the .uis to apply: the skin's own or the style's
  std::string name;      // "SkinName" of the skin's own description
  int style = 0;         // the style applied: the index, or 0 for the own style
};
SkinChoice ChooseSkinFile(const SelectedSkin& selected);

// Writes "SkinSet", and when the name changed "SkinSet2" and the next slot
// of the "Recent" ring.
void RecordSkin(const SkinChoice& choice);

// The commands. Apply keeps the window open; OK and Unload answer whether
// the main window should end now.
void RunApplyCommand(HWND owner);
bool RunOkCommand();
bool RunUnloadCommand(HWND owner);
