// The keyed constant-alpha blend of skin pictures onto a card.
#pragma once

#include <windows.h>

// Lays the source rectangle onto the destination rectangle pixel by pixel:
// magenta (255, 0, 255) source pixels leave the destination as it is, all
// others are laid over it with the constant alpha in byte 2 of `flags`
// (byte 0, the operation, is always 0), rounding downward. It does not
// scale; callers pass equal sizes, and a larger rectangle is cut to the
// smaller. Returns 1.
int BlendKeyedBitmap(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD flags);
