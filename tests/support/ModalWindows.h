// Acting on modal windows from the thread that shows them: a test arms an
// action, then starts what opens the window; the action runs from inside
// the modal loop as soon as the window is visible.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// Calls `action` with the first visible window of this thread titled
// `caption` as soon as it appears. One action is armed at a time; an action
// may arm the next one before it opens a further window.
void WhenWindowAppears(const std::string& caption, std::function<void(HWND)> action);
// Disarms the armed action (a test that checks a window never appears).
void ForgetWindowWatch();

}  // namespace testing_support
