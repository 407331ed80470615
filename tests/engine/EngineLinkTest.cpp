// The configurator's link to the engine, against the stand-in engine.
#include "config/shell/EngineLink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "tests/standins/engine/driver/EngineProcess.h"
#include "tests/support/RegistrySandbox.h"

using namespace testing_support;

namespace {

using Codes = std::vector<unsigned>;

struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DestroyWindow(h); }
};
using Window = fw::UniqueHandle<WindowTraits>;

TEST(EngineLinkTest, SentAndPostedCodesArriveInOrder) {
  EngineProcess engine;
  ASSERT_TRUE(engine.Start());
  SendEngineCode(engine_code::kRereadSettings);
  // A send returns only after the engine has handled the code.
  EXPECT_EQ(engine.Codes(), Codes({1238}));
  SendEngineCode(engine_code::kApplySkin);
  EXPECT_EQ(engine.Codes(), Codes({1238, 8889}));
  PostEngineCode(engine_code::kInternetOptions);
  SendEngineCode(engine_code::kUnload);
  const auto entries = engine.WaitForEntries(4);
  Codes codes;
  for (const auto& e : entries) codes.push_back(e.code);
  EXPECT_EQ(codes, Codes({1238, 8889, 450, 8888}));
}

// The engine reads the settings when a code arrives; the stand-in shows what
// it saw, so callers can prove they wrote the settings first.
TEST(EngineLinkTest, EngineSeesTheSettingsAsTheyStandWhenACodeArrives) {
  RegistrySandbox sandbox;
  const std::string section = SettingsKey("MW5.ini", "MWZudoDA");
  WriteValue(HKEY_CURRENT_USER, section, "SkinSet", "C:\\Skins\\Aqua\\Aqua.uis");
  WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "Recent"), "1", "C:\\Skins\\Aqua\\Aqua.uis");
  EngineProcess engine;
  ASSERT_TRUE(engine.Start({"SkinSet", "SkinSet2", "Recent/1", "Missing/Key"}));

  SendEngineCode(1238);
  WriteValue(HKEY_CURRENT_USER, section, "SkinSet", "C:\\Skins\\Grey\\Grey.uis");
  WriteValue(HKEY_CURRENT_USER, section, "SkinSet2", "Grey");
  SendEngineCode(8889);

  const auto log = engine.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Value("SkinSet"), "C:\\Skins\\Aqua\\Aqua.uis");
  EXPECT_EQ(log[0].Value("SkinSet2"), std::nullopt);
  EXPECT_EQ(log[0].Value("Recent/1"), "C:\\Skins\\Aqua\\Aqua.uis");
  EXPECT_EQ(log[1].Value("SkinSet"), "C:\\Skins\\Grey\\Grey.uis");
  EXPECT_EQ(log[1].Value("SkinSet2"), "Grey");
  EXPECT_EQ(log[1].Value("Missing/Key"), std::nullopt);
  // Looking does not create: the engine only reads.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "Missing")));
}

// The configurator's own windows and any other window titled "Mantlework"
// are never taken for the engine.
TEST(EngineLinkTest, OnlyTheEnginesDialogWindowIsTheEngine) {
  struct Decoy {
    const char* windowClass;
    const char* title;
  } decoys[] = {
      {"#32770", "Mantlework Configuration"},
      {"#32770", "Mantlework Preview"},
      {"#32770", "mantlework engine"},
      {"Static", "Mantlework"},
  };
  std::vector<Window> windows;
  for (const auto& d : decoys) {
    windows.emplace_back(CreateWindowExA(0, d.windowClass, d.title, WS_POPUP, 0, 0, 50, 50, nullptr,
                                         nullptr, GetModuleHandleA(nullptr), nullptr));
    ASSERT_TRUE(windows.back()) << d.windowClass << " " << d.title;
  }

  EXPECT_EQ(EngineWindow(), nullptr);
  EngineProcess engine;
  ASSERT_TRUE(engine.Start());
  EXPECT_EQ(EngineWindow(), engine.Window());
  engine.Stop();
  EXPECT_EQ(EngineWindow(), nullptr);
}

// Runs `action` on a worker thread while this thread looks for any visible
// window of this process (a message box, say) and closes what it finds.
struct WatchResult {
  bool returned = false;
  std::vector<std::string> windowsShown;
};

WatchResult RunWatchingForWindows(const std::function<void()>& action) {
  WatchResult result;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    action();
    done = true;
  });
  const DWORD start = GetTickCount();
  while (!done && GetTickCount() - start < 3000) {
    struct Seen {
      std::vector<std::pair<HWND, std::string>> windows;
    } seen;
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          if (pid == GetCurrentProcessId() && IsWindowVisible(w)) {
            char title[256] = {};
            GetWindowTextA(w, title, sizeof title);
            reinterpret_cast<Seen*>(p)->windows.emplace_back(w, title);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    for (const auto& [w, title] : seen.windows) {
      result.windowsShown.push_back(title);
      PostMessageA(w, WM_CLOSE, 0, 0);
    }
    Sleep(10);
  }
  result.returned = done;
  if (done)
    worker.join();
  else
    worker.detach();  // stuck in the action: the test has failed already
  return result;
}

TEST(EngineLinkTest, WithoutEngineEveryCodeIsDroppedQuietly) {
  ASSERT_EQ(EngineWindow(), nullptr);
  const std::function<void()> actions[] = {
      [] { SendEngineCode(engine_code::kRereadSettings); },
      [] { SendEngineCode(engine_code::kUnload); },
      [] { PostEngineCode(engine_code::kInternetOptions); },
  };
  for (const auto& action : actions) {
    const WatchResult watched = RunWatchingForWindows(action);
    EXPECT_TRUE(watched.returned);
    EXPECT_TRUE(watched.windowsShown.empty()) << "shown: " << watched.windowsShown.front();
  }
}

}  // namespace
