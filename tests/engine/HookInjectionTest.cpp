// The engine's global hook puts its library into other GUI processes: this
// one creates a window, pumps its messages and finds Mwskin.dll among its
// modules without ever loading it. A program of its own, so that nothing
// else has loaded the library into the process before.
#include <gtest/gtest.h>

#include "tests/standins/engine/driver/EngineProcess.h"

using namespace testing_support;

namespace {

std::string ModulePath(HMODULE module) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, MAX_PATH);
  return path;
}

TEST(HookInjectionTest, EngineHookLoadsItsLibraryIntoThisProcess) {
  ASSERT_EQ(GetModuleHandleA("Mwskin.dll"), nullptr);
  EngineProcess engine;
  ASSERT_TRUE(engine.Start());
  HWND window = CreateWindowExA(0, "Static", "hooked", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_NULL, 0, 0);
  EXPECT_TRUE(PumpUntil([] { return GetModuleHandleA("Mwskin.dll") != nullptr; }, 5000));
  HMODULE library = GetModuleHandleA("Mwskin.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, ModulePath(library).c_str(), -1,
                           SkinDllPath().c_str(), -1),
            CSTR_EQUAL)
      << ModulePath(library) << " vs " << SkinDllPath();
  EXPECT_NE(GetProcAddress(library, "DrawWindowFrameOwn"), nullptr);
  DestroyWindow(window);
}

}  // namespace
