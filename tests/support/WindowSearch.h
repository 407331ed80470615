// Finding the windows of other programs in end-to-end tests: a control by id
// and class anywhere below a window, a button by its text, and bounded
// waiting for a condition.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// A window below `root` (children, grandchildren, ...) with that control id
// and class name; null when there is none.
HWND FindDescendant(HWND root, int id, const char* className);
// A window below `root` whose text is exactly `text`; null when none.
HWND FindDescendantByText(HWND root, const std::string& text);

// The visible top-level windows of the thread that owns `window`, each with
// its title and its controls' texts: what a user would see, for the message
// of a failed check.
std::string DescribeThreadWindows(HWND window);

// Polls `done` every 50 ms until it is true or `ms` milliseconds have passed;
// returns its last answer.
template <class Done>
bool WaitFor(Done done, DWORD ms) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(50))
    if (done()) return true;
  return done();
}

}  // namespace testing_support
