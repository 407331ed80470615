// Starting a worker thread that nobody joins.
//
// Every fire-and-forget worker of the programs and of the test stand-ins
// starts here, not with std::thread(...).detach(): the posix-threads runtime
// of the toolchain reuses a detached thread's bookkeeping while that thread
// is still ending, and under load a thread started at that moment never runs
// its work. A plain CRT thread has no such bookkeeping.
#pragma once

#include <functional>

namespace fw {

// Runs `work` on a new thread. When no thread can be had, `work` runs on the
// calling thread before this returns, so it runs exactly once either way.
void StartDetached(std::function<void()> work);

}  // namespace fw
