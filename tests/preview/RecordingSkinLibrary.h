// A library named Mwskin.dll that records how it is called, for the
// preview's tests: built twice, complete and without "DrawWindowFrameOwn"
// (MW_WITHOUT_DRAW), into folders of their own. A test loads one itself,
// so the preview finds it among the process's modules, and reads the
// record through RecordedSkinLibraryCalls.
#pragma once

#include <windows.h>

struct RecordedDraw {
  HWND window;
  int flags, style, state, parts;
  RECT frame;
  HDC dc;
};

struct RecordedSkinLibraryCalls {
  int loads = 0;
  char lastPath[1024] = {};
  int draws = 0;
  RecordedDraw drawn[8] = {};
  int destroys = 0;
};

using RecordedCallsFn = RecordedSkinLibraryCalls*(__cdecl*)();
