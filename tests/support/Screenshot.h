// Screenshots of real windows, as the screen shows them (the windows must be
// visible and uncovered), saved as 24-bit BMP files.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

bool SaveWindowShot(HWND window, const std::string& bmpPath);
// The screenshot programs' step: brings `window` to the front, saves it as
// folder\name.bmp and prints where (or that it failed).
bool ShootWindow(HWND window, const std::string& folder, const std::string& name);
// Saves the screen rectangle `area` as it is shown now.
bool SaveScreenArea(const RECT& area, const std::string& bmpPath);
// Reads one pixel of a window's current screen image (for checks).
COLORREF ScreenPixel(HWND window, int x, int y);

}  // namespace testing_support
