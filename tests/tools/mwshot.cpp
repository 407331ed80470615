// mwshot <window title> <file.bmp> [seconds to wait]: waits for a top-level
// window with that title, brings it to the front and saves what the screen
// shows of it. Used by ./run and by the end-to-end screenshots.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/Screenshot.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mwshot <window title> <file.bmp> [seconds]\n");
    return 2;
  }
  int seconds = argc > 3 ? std::atoi(argv[3]) : 20;
  HWND window = nullptr;
  for (int i = 0; i < seconds * 10 && !window; ++i) {
    window = FindWindowA(nullptr, argv[1]);
    if (!window) Sleep(100);
  }
  if (!window) {
    std::fprintf(stderr, "mwshot: no window titled \"%s\"\n", argv[1]);
    return 1;
  }
  SetForegroundWindow(window);
  Sleep(1500);  // let the program finish painting (the skin list fills in the background)
  if (!testing_support::SaveWindowShot(window, argv[2])) return 1;
  return 0;
}
