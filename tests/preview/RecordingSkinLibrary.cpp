#include "tests/preview/RecordingSkinLibrary.h"

#include <cstring>

namespace {
RecordedSkinLibraryCalls g_calls;
}

extern "C" {

__declspec(dllexport) RecordedSkinLibraryCalls* __cdecl RecordedCalls() { return &g_calls; }

__declspec(dllexport) int WINAPI LoadUISFile(char* path) {
  ++g_calls.loads;
  // Only as far as the terminator the caller promised within 256 bytes.
  strncpy(g_calls.lastPath, path, 256);
  return 1;
}

#ifndef MW_WITHOUT_DRAW
__declspec(dllexport) int WINAPI DrawWindowFrameOwn(HWND window, int flags, int style, int state, int parts,
                                                   RECT frame, HDC dc) {
  if (g_calls.draws < 8) g_calls.drawn[g_calls.draws] = {window, flags, style, state, parts, frame, dc};
  ++g_calls.draws;
  // A frame the tests can find: the rectangle filled dark green.
  HBRUSH brush = CreateSolidBrush(RGB(0, 90, 0));
  FillRect(dc, &frame, brush);
  DeleteObject(brush);
  return 1;
}
#endif

__declspec(dllexport) void WINAPI DestroyBitmaps_and_Masks() { ++g_calls.destroys; }

}  // extern "C"
