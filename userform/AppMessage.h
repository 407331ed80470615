// The program's standard message box and its failure beep.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace userform {

// OK button, warning icon, captioned with the program's file name without
// extension.
void ShowAppMessage(HWND owner, const std::string& text);

// The system beep with frequency 0 and duration 0 that marks a failed
// exchange. Tests replace it; an empty function restores the real one.
void FailureBeep();
void SetFailureBeepHook(std::function<void()> hook);

}  // namespace userform
