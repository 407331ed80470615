// MantleworkEngine.exe: the stand-in skinning engine for tests and the demo.
// It keeps a hidden window that records the "MWHook2" codes it receives and
// holds a global hook from Mwskin.dll, which puts that library into every GUI
// process of the session, as the real engine does.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "CodeRecorder.h"
#include "EngineOptions.h"
#include "EngineResources.h"
#include "framework/Handles.h"

namespace {

std::vector<std::wstring> CommandLineArguments() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> args;
  for (int i = 1; argv && i < count; ++i) args.emplace_back(argv[i]);
  LocalFree(argv);
  return args;
}

// The library is loaded by its full path next to this program, never searched for.
std::wstring LibraryPath() {
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
  path.resize(length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"Mwskin.dll";
}

class GlobalHook {
 public:
  GlobalHook(engine::HookKind kind, HMODULE library) {
    const auto proc =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "EngineHookProc")));
    if (!proc || kind == engine::HookKind::None) return;
    hook_ = SetWindowsHookExW(kind == engine::HookKind::Cbt ? WH_CBT : WH_GETMESSAGE, proc, library, 0);
  }
  ~GlobalHook() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  GlobalHook(const GlobalHook&) = delete;
  GlobalHook& operator=(const GlobalHook&) = delete;

 private:
  HHOOK hook_ = nullptr;
};

INT_PTR CALLBACK EngineDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static const UINT commandMessage = RegisterWindowMessageA("MWHook2");
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(window, DWLP_USER, lParam);
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(window);
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
    default:
      if (message == commandMessage) {
        auto* recorder = reinterpret_cast<engine::CodeRecorder*>(GetWindowLongPtrW(window, DWLP_USER));
        if (recorder) recorder->Record(wParam);
        return TRUE;
      }
      return FALSE;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const auto options = engine::ParseEngineOptions(CommandLineArguments());
  if (!options) return 2;
  engine::CodeRecorder recorder(options->logPath, options->snapshotKeys);
  if (!options->logPath.empty() && !recorder.Ready()) return 3;

  // The hook is in place before the window exists, so whoever finds the
  // window can rely on the library reaching its process.
  fw::Module library(LoadLibraryW(LibraryPath().c_str()));
  GlobalHook hook(options->hook, library.Get());

  HWND window = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ENGINE), nullptr, EngineDialogProc,
                                   reinterpret_cast<LPARAM>(&recorder));
  if (!window) return 4;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
