// Helpers of the benchmarks: timing, a throw-away install directory named
// in the settings, a window to host pages, and printing ratios.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Milliseconds one call of `work` takes: the median of `runs` calls.
double MedianMs(const std::function<void()>& work, int runs);

// One per-user registry value as it was, put back exactly (type and bytes,
// or absent again) when the object goes: a benchmark run in a prefix that
// is in use leaves its settings as it found them.
class SavedRegistryValue {
 public:
  SavedRegistryValue(std::string keyPath, std::string name);
  ~SavedRegistryValue();
  SavedRegistryValue(const SavedRegistryValue&) = delete;
  SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

 private:
  std::string keyPath_, name_;
  bool existed_ = false;
  DWORD type_ = 0;
  std::vector<BYTE> data_;
};

// A fresh install directory under the temporary folder, named by the
// settings ("MW5.ini"/"Installed"/"Path") while it exists; removed at the
// end, and the setting's old value restored.
class InstallDir {
 public:
  explicit InstallDir(const std::string& name);
  ~InstallDir();
  const std::filesystem::path& Path() const { return path_; }
  std::string Text() const { return path_.string(); }

 private:
  SavedRegistryValue savedPath_;
  std::filesystem::path path_;
};

// Common controls, the UI dispatcher and a visible top-level window.
HWND MakeHostWindow();

// Waits until the profile functions of the platform trust their cache for
// files just written (they reread files younger than about two seconds).
void LetFilesAge();

void PrintRatio(const std::string& what, double ms, double baselineMs);

}  // namespace bench
