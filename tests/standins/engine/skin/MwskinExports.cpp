// The engine library's entry points. Other programs find them by name
// (Mwskin.def exports them with undecorated names on every target); the engine puts
// this library into every GUI process of the session through its global
// hook, EngineHookProc.
//
// The loaded skin is process-wide state of the library: the preview calls the
// three entry points from its one UI thread.
#include <windows.h>

#include <memory>
#include <string>

#include "FramePainter.h"
#include "SkinTheme.h"

namespace {

std::unique_ptr<skin::SkinTheme> g_loadedSkin;

}  // namespace

extern "C" {

// Loads the skin described by the .uis at `uisPath` for later drawing;
// answers 1 when its title picture could be read, else 0 (frames are then
// drawn plain).
int WINAPI LoadUISFile(const char* uisPath) {
  if (!uisPath) return 0;
  g_loadedSkin = std::make_unique<skin::SkinTheme>(skin::LoadSkinTheme(uisPath));
  return g_loadedSkin->top ? 1 : 0;
}

// Draws one window frame inside `rect`: state 1 is the active window in
// front, any other state an inactive one. The window handle and the other
// arguments are the caller's context; the picture depends only on the skin,
// the state and the rectangle.
int WINAPI DrawWindowFrameOwn(HWND /*window*/, int /*flags*/, int /*style*/, int state,
                                                    int /*parts*/, RECT rect, HDC dc) {
  if (!dc) return 0;
  skin::DrawSkinnedWindow(dc, rect, state == 1, g_loadedSkin.get());
  return 1;
}

// Releases what LoadUISFile loaded.
void WINAPI DestroyBitmaps_and_Masks() { g_loadedSkin.reset(); }

// The engine's global hook: its only work is to have this library loaded
// into the hooked process.
LRESULT CALLBACK EngineHookProc(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // extern "C"
