#include "EngineProcess.h"

#include <cstdlib>
#include <sstream>

namespace testing_support {
namespace {

// Shared with the programs: the engine's window class and title.
HWND FindEngineWindow() { return FindWindowA("#32770", "Mantlework"); }

std::string TempLogPath() {
  char folder[MAX_PATH] = {};
  char file[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  GetTempFileNameA(folder, "mwe", 0, file);
  return file;
}

std::string ReadFileText(const std::string& path) {
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string text;
  if (!file) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  return text;
}

// The build gives forward slashes; LoadLibrary wants backslashes.
std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

std::string EngineExePath() { return WindowsPath(MW_ENGINE_EXE); }
std::string SkinDllPath() { return WindowsPath(MW_SKIN_DLL); }

std::optional<std::string> EngineLogEntry::Value(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return field.second;
  return std::nullopt;
}

std::vector<EngineLogEntry> ParseEngineLog(const std::string& text) {
  std::vector<EngineLogEntry> entries;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream parts(line);
    std::string part;
    std::getline(parts, part, '\t');
    EngineLogEntry entry;
    entry.code = static_cast<unsigned>(std::strtoul(part.c_str(), nullptr, 10));
    while (std::getline(parts, part, '\t')) {
      const auto equals = part.find('=');
      if (equals == std::string::npos)
        entry.fields.emplace_back(part, std::nullopt);
      else
        entry.fields.emplace_back(part.substr(0, equals), part.substr(equals + 1));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

EngineProcess::EngineProcess() = default;

EngineProcess::~EngineProcess() { Stop(); }

::testing::AssertionResult EngineProcess::Start(const std::vector<std::string>& snapshotKeys,
                                                const std::string& hook) {
  if (FindEngineWindow()) return ::testing::AssertionFailure() << "an engine window already exists";
  logPath_ = TempLogPath();
  std::string commandLine = "\"" + EngineExePath() + "\" --log \"" + logPath_ + "\" --hook " + hook;
  if (!snapshotKeys.empty()) {
    std::string keys;
    for (const auto& key : snapshotKeys) keys += (keys.empty() ? "" : ",") + key;
    commandLine += " --snapshot \"" + keys + "\"";
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // No handles inherited: the engine must not hold the test's output open.
  if (!CreateProcessA(EngineExePath().c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info))
    return ::testing::AssertionFailure() << "cannot start " << EngineExePath() << ", error " << GetLastError();
  CloseHandle(info.hThread);
  process_.Reset(info.hProcess);
  processId_ = info.dwProcessId;

  for (int i = 0; i < 250 && !window_; ++i) {
    if (WaitForSingleObject(process_.Get(), 20) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(process_.Get(), &code);
      return ::testing::AssertionFailure() << "the engine ended at start with code " << code;
    }
    HWND candidate = FindEngineWindow();
    DWORD owner = 0;
    if (candidate) GetWindowThreadProcessId(candidate, &owner);
    if (owner == processId_) window_ = candidate;
  }
  if (!window_) return ::testing::AssertionFailure() << "the engine window did not appear within 5 s";
  return ::testing::AssertionSuccess();
}

void EngineProcess::Stop() {
  if (process_) {
    if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.Get(), 1000) != WAIT_OBJECT_0) {
      TerminateProcess(process_.Get(), 1);
      WaitForSingleObject(process_.Get(), 5000);
    }
    process_.Reset();
  }
  window_ = nullptr;
  processId_ = 0;
  if (!logPath_.empty()) DeleteFileA(logPath_.c_str());
  logPath_.clear();
}

std::vector<EngineLogEntry> EngineProcess::Log() const { return ParseEngineLog(ReadFileText(logPath_)); }

std::vector<unsigned> EngineProcess::Codes() const {
  std::vector<unsigned> codes;
  for (const auto& entry : Log()) codes.push_back(entry.code);
  return codes;
}

std::vector<EngineLogEntry> EngineProcess::WaitForEntries(std::size_t count, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  auto entries = Log();
  while (entries.size() < count && GetTickCount() - start < timeoutMs) {
    Sleep(20);
    entries = Log();
  }
  return entries;
}

}  // namespace testing_support
