#include "tests/support/ModalWindows.h"

#include <memory>

#include "framework/Ddx.h"

namespace testing_support {
namespace {

struct PendingAction {
  std::string caption;
  std::function<void(HWND)> action;
  UINT_PTR timer = 0;
};
PendingAction* g_pending = nullptr;

BOOL CALLBACK FindCaption(HWND hwnd, LPARAM found) {
  if (IsWindowVisible(hwnd) && fw::WindowText(hwnd) == g_pending->caption) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK LookForWindow(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_pending) return;
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindCaption, reinterpret_cast<LPARAM>(&found));
  if (!found) return;
  std::unique_ptr<PendingAction> pending(g_pending);
  g_pending = nullptr;
  KillTimer(nullptr, pending->timer);
  pending->action(found);
}

}  // namespace

void ForgetWindowWatch() {
  if (!g_pending) return;
  KillTimer(nullptr, g_pending->timer);
  delete g_pending;
  g_pending = nullptr;
}

void WhenWindowAppears(const std::string& caption, std::function<void(HWND)> action) {
  ForgetWindowWatch();
  g_pending = new PendingAction{caption, std::move(action)};
  g_pending->timer = SetTimer(nullptr, 0, 20, LookForWindow);
}

}  // namespace testing_support
