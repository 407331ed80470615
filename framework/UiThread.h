// The one way worker threads hand results to the UI thread.
//
// A worker calls PostToUi with the Lifetime() token of the window it works
// for and a closure. The closure runs later on the UI thread, and only if the
// window still exists then; a closure for a window that is gone is dropped.
// Workers therefore never hold a raw pointer to a dialog they may outlive.
#pragma once

#include <functional>
#include <memory>

namespace fw {

// Creates the dispatcher on the calling thread, which becomes the UI thread.
// Call once at program start (tests call it in their set-up).
void InitUiThread();

// Thread-safe. Answers false when the closure could not be queued.
bool PostToUi(std::weak_ptr<void> owner, std::function<void()> fn);

// Runs queued closures and other messages of this thread until `done`
// answers true or `timeoutMs` passes (tests wait for workers with it).
bool PumpMessagesUntil(const std::function<bool()>& done, unsigned timeoutMs);

}  // namespace fw
