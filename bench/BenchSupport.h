// Helpers of the benchmarks: timing, a throw-away install directory named
// in the settings, a window to host pages, and printing ratios.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace bench {

// Milliseconds one call of `work` takes: the median of `runs` calls.
double MedianMs(const std::function<void()>& work, int runs);

// A fresh install directory under the temporary folder, named by the
// settings ("MW5.ini"/"Installed"/"Path"); removed at the end.
class InstallDir {
 public:
  explicit InstallDir(const std::string& name);
  ~InstallDir();
  const std::filesystem::path& Path() const { return path_; }
  std::string Text() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Common controls, the UI dispatcher and a visible top-level window.
HWND MakeHostWindow();

// Waits until the profile functions of the platform trust their cache for
// files just written (they reread files younger than about two seconds).
void LetFilesAge();

void PrintRatio(const std::string& what, double ms, double baselineMs);

}  // namespace bench
