// The per-user Run value "Mantlework" under
// HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run, which starts the
// engine's loader at log-on.
#pragma once

// Whether the Run value is set (longer than eight characters).
bool StartsAtLogonNow();
// Sets the value to the loader's command line, or deletes it (a missing
// value is no error). A command line that cannot be built safely (an install
// directory holding a quotation mark) leaves the value as it is.
void SetStartAtLogon(bool start);
