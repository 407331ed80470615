// Helpers of the Backgrounds tests: bitmap files made here, the bounding box
// of a colour in drawn pixels, and a driver for the system's file dialog
// that acts as a user does (select in the list, type a name, press Open).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/PixelCanvas.h"

namespace backgrounds_test {

// Plain colours of the test pictures, none of them a shade the pages draw.
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);
constexpr COLORREF kGreen = RGB(0, 200, 0);

// A 24-bit bitmap file of w x h whose pixel (x, y), counted from the top,
// has colourAt(x, y); stored bottom-up unless `topDown`.
std::string BmpFile(int w, int h, const std::function<COLORREF(int x, int y)>& colourAt, bool topDown = false);
// The top half of the rows in `top`, the rest in `bottom`.
std::string TwoBandBmp(int w, int h, COLORREF top, COLORREF bottom);
void WriteBytes(const std::string& path, const std::string& bytes);

// The smallest rectangle that holds every pixel of `canvas` for which
// `match` holds; empty (all zero) when none does.
RECT BoundsOf(const testing_support::PixelCanvas& canvas, const std::function<bool(COLORREF)>& match);
inline std::function<bool(COLORREF)> Is(COLORREF c) {
  return [c](COLORREF p) { return p == c; };
}

// Draws owner-drawn control `id` of `owner` into `canvas` through the
// owner's WM_DRAWITEM, as the control would ask for it.
void DrawControl(HWND owner, int id, const testing_support::PixelCanvas& canvas);
// The control's client area as it paints itself (WM_PRINTCLIENT).
void PrintControl(HWND control, const testing_support::PixelCanvas& canvas);

// Acting on an open file dialog `dialog` (the system's window).
HWND FileListView(HWND dialog);
// Selects the entry whose shown name begins with `name` (any case); false
// when the list has none.
bool SelectFileInList(HWND dialog, const std::string& name);
void TypeFileName(HWND dialog, const std::string& text);
void PressOpen(HWND dialog);
// The folder the dialog shows now.
std::string DialogFolder(HWND dialog);

}  // namespace backgrounds_test
