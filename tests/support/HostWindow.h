// A process that shows the configurator's pages and dialogs outside the
// main window (tests, benchmarks, screenshot programs) needs the common
// controls, the UI-thread dispatcher and a visible window to host them.
#pragma once

#include <windows.h>

namespace testing_support {

// Common controls and the UI dispatcher, once per process.
void InitUiForTests();

// A visible top-level window to host a page as its child or own a dialog;
// destroyed with the object.
class HostWindow {
 public:
  explicit HostWindow(int width = 700, int height = 520);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  HWND Hwnd() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace testing_support
