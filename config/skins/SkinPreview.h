// "Preview skin..." on the Skins page: the selected skin, in the selected
// style, drawn as two window frames by the engine's own library. The
// configurator draws no skins itself; without the running engine there is
// no preview.
#pragma once

#include <windows.h>

#include <string>

namespace preview_texts {
inline const char kBasicSkin[] = "Mantlework Basic skins cannot be previewed.";
inline const char kBasicSkinCaption[] = "Unable to preview";
inline const char kNotRunning[] = "For the preview to work, Mantlework must be running on the machine";
inline const char kNotRunningCaption[] = "Mantlework not running";
}  // namespace preview_texts

// The Preview button's work for the page's selected folder and style box
// index. The Disabled entry (folders beginning with "_") does nothing; a
// Basic skin (its description has no "ButtonCount") gets a warning and no
// dialog.
void PreviewSkin(const std::string& folder, int style);

// Runs the preview dialog modally for a skin description (.uis).
void RunSkinPreview(const std::string& skinFile);

// A colour of the description's "Colours" section (see logic/preview/UisColour.h),
// or the system colour `systemColourIndex` when the key is missing or empty.
COLORREF ReadUisColour(const std::string& key, const std::string& file, int systemColourIndex);

// Copies a rectangle of `source` to `dest` at (x, y), leaving out the
// source's magenta (255, 0, 255) pixels: there `dest` keeps its pixels.
// Leaves `dest` with a white background and black text colour.
void TransparentCopy(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY);
