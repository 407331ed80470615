// The files of one installed skin as the pages and Apply/OK need them.
#pragma once

#include <windows.h>

#include <string>

// The description (.uis) that realises `folder` in style `style`: the style
// file's "Skin" of section SkinStyle<style> when the skin has styles and
// the style is 1 or more, else the skin's own F\F.uis. A full path.
std::string ResolveSkinFile(const std::string& folder, int style);

// Fills a style box (a drop-down list that does not sort) with the skin's
// style names, in order, and enables it; a skin without styles gets the one
// item "Default Skin Style" in a disabled box. The caller selects.
void ReadSkinStyles(const std::string& folder, HWND styleBox);

// Selects style `index` in a style box; an index that is not one of its
// items leaves the box without a selection.
void SelectSkinStyle(HWND styleBox, int index);
