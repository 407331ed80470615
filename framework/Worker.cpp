#include "framework/Worker.h"

#include <process.h>
#include <windows.h>

#include <memory>

namespace fw {
namespace {

unsigned __stdcall RunWork(void* parameter) {
  std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
  (*work)();
  return 0;
}

}  // namespace

void StartDetached(std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  const uintptr_t thread = _beginthreadex(nullptr, 0, RunWork, owned.get(), 0, nullptr);
  if (thread == 0) {
    (*owned)();
    return;
  }
  owned.release();  // the new thread owns the closure now
  CloseHandle(reinterpret_cast<HANDLE>(thread));
}

}  // namespace fw
