#include "framework/Shell.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

#include "framework/Handles.h"

namespace fw {
namespace {

ShellOpenHook& OpenHook() {
  static ShellOpenHook hook;
  return hook;
}
MessageHook& MsgHook() {
  static MessageHook hook;
  return hook;
}

}  // namespace

int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
  if (MsgHook()) return MsgHook()(owner, text, caption, flags);
  return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

bool ShellOpen(HWND owner, const std::string& target) {
  if (OpenHook()) return OpenHook()(owner, target);
  auto r = reinterpret_cast<INT_PTR>(
      ShellExecuteA(owner, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return r > 32;
}

void SetShellOpenHook(ShellOpenHook hook) { OpenHook() = std::move(hook); }
void SetMessageHook(MessageHook hook) { MsgHook() = std::move(hook); }

bool StartProgram(const std::string& program, std::string commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info))
    return false;
  KernelHandle process(info.hProcess), thread(info.hThread);
  return true;
}

std::string ProgramFolder() {
  std::vector<char> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) {
      std::string path(buf.data(), n);
      auto slash = path.find_last_of("\\/");
      return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }
    buf.resize(buf.size() * 2);
  }
}

std::string LoadResourceString(UINT id) {
  char buf[1024];
  int n = LoadStringA(GetModuleHandleA(nullptr), id, buf, sizeof buf);
  return n > 0 ? std::string(buf, n) : std::string();
}

std::string RunOpenFileDialog(const OpenFileRequest& request) {
  // The common dialog wants the filter's parts separated by NULs.
  std::string filter = request.filter;
  for (char& c : filter)
    if (c == '|') c = '\0';
  filter.push_back('\0');
  std::vector<char> file(32768, '\0');
  request.initialName.copy(file.data(), file.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = request.owner;
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  ofn.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
  ofn.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  ofn.Flags = request.flags | OFN_EXPLORER;
  if (!GetOpenFileNameA(&ofn)) return {};
  return file.data();
}

}  // namespace fw
