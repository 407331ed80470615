// A plain child window with a message table, for containers that are not
// made from a dialog template (the page host and its sheet). Unlisted
// messages go to DefWindowProc.
#pragma once

#include "framework/MessageMap.h"

namespace fw {

class ChildWindow : public MessageMap {
 public:
  ChildWindow() = default;
  virtual ~ChildWindow();

  // Creates the window as a child of `parent`; false when that fails.
  bool Create(HWND parent, const char* title, DWORD style, int id);
  HWND Hwnd() const { return hwnd_; }

 protected:
  // WM_CREATE after the window exists; false fails the creation.
  virtual bool OnCreate() { return true; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  HWND hwnd_ = nullptr;
};

}  // namespace fw
