#include "framework/ChildWindow.h"

namespace fw {
namespace {

const char kClassName[] = "MantleworkContainer";

void RegisterContainerClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  registered = RegisterClassA(&wc) != 0;
}

}  // namespace

ChildWindow::~ChildWindow() {
  if (hwnd_) {
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool ChildWindow::Create(HWND parent, const char* title, DWORD style, int id) {
  RegisterContainerClass();
  // The class procedure is DefWindowProc; ours is installed for this window
  // only, before WM_CREATE reaches it.
  HWND hwnd = CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, title, style | WS_CHILD, 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) return false;
  hwnd_ = hwnd;
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChildWindow::Proc));
  if (!OnCreate()) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
    hwnd_ = nullptr;
    return false;
  }
  return true;
}

LRESULT CALLBACK ChildWindow::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<ChildWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self) {
    if (msg == WM_NCDESTROY) {
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      self->hwnd_ = nullptr;
    } else if (auto r = self->Dispatch(msg, w, l)) {
      return *r;
    }
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

}  // namespace fw
