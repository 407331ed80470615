#include "bench/BenchSupport.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/UiThread.h"
#include "shared/SettingsStore.h"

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
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  fw::InitUiThread();
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "MantleworkBenchHost";
  RegisterClassA(&wc);
  return CreateWindowExA(WS_EX_CONTROLPARENT, wc.lpszClassName, "Benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                         700, 520, nullptr, nullptr, wc.hInstance, nullptr);
}

void LetFilesAge() { Sleep(2500); }

void PrintRatio(const std::string& what, double ms, double baselineMs) {
  std::printf("  %-58s %9.2f ms  %5.2fx the baseline\n", what.c_str(), ms, ms / baselineMs);
}

}  // namespace bench
