// Draws one skinned window (title bar, borders, menu bar, client area) into
// a device context. Only pixels inside `rect` change, and inside it the
// magenta (255, 0, 255) pixels of the skin's title picture are left as they
// were, so callers can pre-fill magenta and treat untouched pixels as
// transparent.
#pragma once

#include <windows.h>

#include "SkinTheme.h"

namespace skin {

// `theme` null, or without a title picture: a plain frame in system colours.
void DrawSkinnedWindow(HDC dc, const RECT& rect, bool active, const SkinTheme* theme);

// Fixed parts of the window shape (pixels), for callers that probe the picture.
constexpr int kBorderWidth = 4;
constexpr int kMenuBarHeight = 19;
constexpr int kPlainTitleHeight = 22;
// The client area's content panel keeps this distance from the client edges.
constexpr int kPanelInset = 8;

}  // namespace skin
