#include "logic/userform/SystemText.h"

namespace logic {

std::string SystemText(unsigned platform, unsigned major, unsigned minor) {
  std::string text;
  if (platform == kPlatformNt && major == 4) text += "NT4";
  if (major > 4) text += "2000";
  if (platform != kPlatformNt && major >= 4) text += minor < 10 ? "95" : "98";
  return text;
}

}  // namespace logic
