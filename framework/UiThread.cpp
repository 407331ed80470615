#include "framework/UiThread.h"

#include <windows.h>

#include "framework/AppMessages.h"

namespace fw {
namespace {

struct Task {
  std::weak_ptr<void> owner;
  std::function<void()> fn;
};

HWND g_dispatcher = nullptr;

LRESULT CALLBACK DispatcherProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_MW_RUN_ON_UI) {
    std::unique_ptr<Task> task(reinterpret_cast<Task*>(l));
    // The owner is destroyed on this thread too, so it cannot go away
    // between this check and the call.
    if (task->owner.lock()) {
      try {
        task->fn();
      } catch (...) {
        OutputDebugStringA("Mantlework: a posted task failed with an exception\n");
      }
    }
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

}  // namespace

void InitUiThread() {
  if (g_dispatcher) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DispatcherProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "MantleworkUiDispatcher";
  RegisterClassA(&wc);
  g_dispatcher = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 wc.hInstance, nullptr);
}

bool PostToUi(std::weak_ptr<void> owner, std::function<void()> fn) {
  auto task = std::make_unique<Task>(Task{std::move(owner), std::move(fn)});
  if (!g_dispatcher ||
      !PostMessageA(g_dispatcher, WM_MW_RUN_ON_UI, 0, reinterpret_cast<LPARAM>(task.get())))
    return false;
  task.release();  // the dispatcher owns it now
  return true;
}

bool PumpMessagesUntil(const std::function<bool()>& done, unsigned timeoutMs) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace fw
