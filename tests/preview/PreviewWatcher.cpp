#include "tests/preview/PreviewWatcher.h"

#include "config/skins/CSkinPreviewDlg.h"
#include "framework/Ddx.h"

namespace preview_tests {
namespace {
PreviewWatcher* g_watcher = nullptr;
std::vector<std::string>* g_shown = nullptr;
}  // namespace

PreviewWatcher::PreviewWatcher() {
  g_watcher = this;
  g_shown = &shown_;
  hook_ = SetWindowsHookExA(WH_CBT, &PreviewWatcher::Hook, nullptr, GetCurrentThreadId());
}

PreviewWatcher::~PreviewWatcher() {
  if (hook_) UnhookWindowsHookEx(hook_);
  g_watcher = nullptr;
  g_shown = nullptr;
}

LRESULT CALLBACK PreviewWatcher::Hook(int code, WPARAM w, LPARAM l) {
  HWND window = reinterpret_cast<HWND>(w);
  if (code == HCBT_ACTIVATE && g_shown && fw::WindowText(window) == "Mantlework Preview") {
    auto* dialog = reinterpret_cast<fw::Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    auto* preview = dynamic_cast<CSkinPreviewDlg*>(dialog);
    g_shown->push_back(preview ? preview->SkinFile() : std::string("(not a preview dialog)"));
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace preview_tests
