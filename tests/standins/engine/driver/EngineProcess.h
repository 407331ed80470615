// Starts and stops the stand-in engine for a test and reads what it recorded.
//   EngineProcess engine;
//   ASSERT_TRUE(engine.Start({"SkinSet", "Recent/1"}));
//   ... SendEngineCode(1238) ...
//   EXPECT_EQ(engine.Codes(), (std::vector<unsigned>{1238}));
// Tests that start it must not run beside each other (ctest RESOURCE_LOCK
// "mantlework_engine"): the programs find the engine by its window title.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Handles.h"

namespace testing_support {

// Windows paths of the built stand-in: the engine and its library side by side.
std::string EngineExePath();
std::string SkinDllPath();

// One line of the engine's log: the code and the snapshot fields in the
// order asked for; a missing setting has no value.
struct EngineLogEntry {
  unsigned code = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> fields;

  // The field's value; nothing when the setting was missing or not asked for.
  std::optional<std::string> Value(const std::string& name) const;
};

std::vector<EngineLogEntry> ParseEngineLog(const std::string& text);

class EngineProcess {
 public:
  EngineProcess();
  ~EngineProcess();
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  // Starts the engine with a fresh log and waits (bounded) for its window.
  // Fails when an engine window already exists, so a test never talks to a
  // leftover of another one.
  ::testing::AssertionResult Start(const std::vector<std::string>& snapshotKeys = {},
                                   const std::string& hook = "getmessage");
  // Closes the window, and ends the process if it does not go within a second.
  void Stop();

  HWND Window() const { return window_; }
  DWORD ProcessId() const { return processId_; }
  const std::string& LogPath() const { return logPath_; }

  std::vector<EngineLogEntry> Log() const;
  std::vector<unsigned> Codes() const;
  // Waits (bounded) until at least `count` entries are logged; answers the log.
  std::vector<EngineLogEntry> WaitForEntries(std::size_t count, DWORD timeoutMs = 5000) const;

 private:
  fw::KernelHandle process_;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
  std::string logPath_;
};

// Pumps this thread's messages for `ms` milliseconds or until `done` is true.
template <class Done>
bool PumpUntil(Done done, DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done()) return true;
    if (GetTickCount() - start > ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

}  // namespace testing_support
