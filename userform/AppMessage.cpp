#include "userform/AppMessage.h"

#include <vector>

#include "framework/Shell.h"

namespace userform {
namespace {

std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}

// "MWUser" for ...\MWUser.exe.
std::string ProgramTitle() {
  std::vector<char> path(MAX_PATH);
  DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  while (n == path.size()) {
    path.resize(path.size() * 2);
    n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  }
  std::string name(path.data(), n);
  name = name.substr(name.find_last_of("\\/") + 1);
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

void ShowAppMessage(HWND owner, const std::string& text) {
  fw::ShowMessage(owner, text, ProgramTitle(), MB_OK | MB_ICONWARNING);
}

void FailureBeep() {
  if (BeepHook()) {
    BeepHook()();
    return;
  }
  Beep(0, 0);
}

void SetFailureBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

}  // namespace userform
