// The per-user Run value "Mantlework" that starts the engine's loader when
// the user logs on. Windows parses the value as a command line at every
// log-on, so a program path with blanks must be quoted or another program
// (C:\Program.exe) would be started instead.
#pragma once

#include <optional>
#include <string>

namespace logic {

// install directory + "\mwload.exe auto", the program path in quotation
// marks when it holds a blank or a tab. Nothing when the directory holds a
// quotation mark itself: such a path cannot be quoted (and is no valid path).
std::optional<std::string> StartupCommandLine(const std::string& installDir);

// A stored Run value counts as "starts at log-on" when it is longer than
// eight characters, quoted or not.
bool StartsAtLogon(const std::string& runValue);

}  // namespace logic
