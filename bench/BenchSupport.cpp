#include "bench/BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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

InstallDir::InstallDir(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("mw-bench-" + name)) {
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
