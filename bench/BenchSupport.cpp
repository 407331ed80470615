#include "bench/BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/Handles.h"
#include "shared/SettingsStore.h"
#include "tests/support/HostWindow.h"

namespace bench {

double MedianMs(const std::function<void()>& work, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

SavedRegistryValue::SavedRegistryValue(std::string keyPath, std::string name)
    : keyPath_(std::move(keyPath)), name_(std::move(name)) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath_.c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return;
  fw::RegKey key(raw);
  DWORD size = 0;
  if (RegQueryValueExA(raw, name_.c_str(), nullptr, &type_, nullptr, &size) != ERROR_SUCCESS) return;
  data_.resize(size);
  existed_ = RegQueryValueExA(raw, name_.c_str(), nullptr, &type_, data_.data(), &size) == ERROR_SUCCESS;
  data_.resize(size);
}

SavedRegistryValue::~SavedRegistryValue() {
  HKEY raw = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr) !=
      ERROR_SUCCESS)
    return;
  fw::RegKey key(raw);
  if (existed_)
    RegSetValueExA(raw, name_.c_str(), 0, type_, data_.data(), static_cast<DWORD>(data_.size()));
  else
    RegDeleteValueA(raw, name_.c_str());
}

InstallDir::InstallDir(const std::string& name)
    : savedPath_("SOFTWARE\\Orrisoft\\Mantlework\\MW5.ini\\Installed", "Path"),
      path_(std::filesystem::temp_directory_path() / ("mw-bench-" + name)) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  ProfileSetString("Installed", "Path", Text(), "MW5.ini");
}

InstallDir::~InstallDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

HWND MakeHostWindow() {
  static testing_support::HostWindow host(700, 520);
  return host.Hwnd();
}

void LetFilesAge() { Sleep(2500); }

void PrintRatio(const std::string& what, double ms, double baselineMs) {
  std::printf("  %-58s %9.2f ms  %5.2fx the baseline\n", what.c_str(), ms, ms / baselineMs);
}

}  // namespace bench
