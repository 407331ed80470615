// The decisions of the internet availability probe, apart from the calls.
#pragma once

#include <cstdint>
#include <string_view>

namespace logic {

enum class ProbeMode { Off, AlwaysOn, Detect };

// By the first character of the "INET" setting, compared exactly: "O" off,
// "L" always connected, anything else (lower case too) detect.
ProbeMode ProbeModeOf(std::string_view inetSetting);

// The answer from InternetGetConnectedState's result and flags. A LAN or a
// modem connection counts; a proxy alone counts only when `proxyCounts`
// (the user details form's rule).
bool ConnectedFromState(bool stateOk, std::uint32_t flags, bool proxyCounts);

}  // namespace logic
