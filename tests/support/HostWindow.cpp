#include "tests/support/HostWindow.h"

#include <commctrl.h>

#include "framework/UiThread.h"

namespace testing_support {

void InitUiForTests() {
  static bool done = false;
  if (done) return;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  fw::InitUiThread();
  done = true;
}

HostWindow::HostWindow(int width, int height) {
  InitUiForTests();
  static const char* const kClass = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "MantleworkTestHost";
    RegisterClassA(&wc);
    return "MantleworkTestHost";
  }();
  hwnd_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClass, "Test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, width,
                          height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HostWindow::~HostWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
}

}  // namespace testing_support
