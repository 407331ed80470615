// Stands in for the icon-theme program: appends the command line it was
// started with, and the arguments as the usual parsing splits them, to the
// file named by the environment variable MW_ICON_RECORDER_LOG:
//   <command line>\n<argument count>\n<argument 0>\n<argument 1>\n...
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Narrow(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], size, nullptr, nullptr);
  return out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char logPath[MAX_PATH] = {};
  if (!GetEnvironmentVariableA("MW_ICON_RECORDER_LOG", logPath, MAX_PATH)) return 2;
  std::string record = std::string(GetCommandLineA()) + "\n";
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  record += std::to_string(count) + "\n";
  for (int i = 0; args && i < count; ++i) record += Narrow(args[i]) + "\n";
  LocalFree(args);
  HANDLE log = CreateFileA(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 3;
  DWORD written = 0;
  WriteFile(log, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(log);
  return 0;
}
