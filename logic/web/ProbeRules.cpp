#include "logic/web/ProbeRules.h"

namespace logic {
namespace {
// The flag values of InternetGetConnectedState.
constexpr std::uint32_t kModem = 1, kLan = 2, kProxy = 4;
}  // namespace

ProbeMode ProbeModeOf(std::string_view inetSetting) {
  if (!inetSetting.empty() && inetSetting.front() == 'O') return ProbeMode::Off;
  if (!inetSetting.empty() && inetSetting.front() == 'L') return ProbeMode::AlwaysOn;
  return ProbeMode::Detect;
}

bool ConnectedFromState(bool stateOk, std::uint32_t flags, bool proxyCounts) {
  if (!stateOk) return false;
  if (flags & kLan) return true;
  if (flags & kModem) return true;
  return proxyCounts && (flags & kProxy);
}

}  // namespace logic
