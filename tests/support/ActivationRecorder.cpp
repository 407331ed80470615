#include "tests/support/ActivationRecorder.h"

namespace testing_support {
namespace {

ActivationRecorder* g_recorder = nullptr;  // one at a time, on the test thread

}  // namespace

ActivationRecorder::ActivationRecorder(std::string title) : title_(std::move(title)) {
  g_recorder = this;
  hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &ActivationRecorder::Hook, nullptr, GetCurrentThreadId());
}

ActivationRecorder::~ActivationRecorder() {
  if (hook_) UnhookWindowsHookEx(hook_);
  g_recorder = nullptr;
}

LRESULT CALLBACK ActivationRecorder::Hook(int code, WPARAM w, LPARAM l) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(l);
  if (code == HC_ACTION && g_recorder && call->message == WM_NCACTIVATE) {
    char title[256] = {};
    GetWindowTextA(call->hwnd, title, sizeof title);
    if (std::string(title).rfind(g_recorder->title_, 0) == 0)
      g_recorder->activations_.push_back({call->wParam != FALSE, IsWindowVisible(call->hwnd) != FALSE});
  }
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace testing_support
