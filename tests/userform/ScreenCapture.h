// Screenshots of windows for the record: the window's rectangle copied from
// the screen (the prefix's virtual desktop) and saved as PNG.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// build/<dir>/screens as a Windows path, created when missing.
std::string ScreensDir();

// Brings `window` to the top, lets it paint, and saves it; false when that
// fails.
bool SaveWindowPng(HWND window, const std::string& path);

}  // namespace testing_support
