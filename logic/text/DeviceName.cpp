#include "logic/text/DeviceName.h"

#include "logic/text/Ascii.h"

namespace logic {

bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
    if (EqualsNoCase(stem, device)) return true;
  if (stem.size() == 4 && (StartsWithNoCase(stem, "COM") || StartsWithNoCase(stem, "LPT")))
    return stem[3] >= '1' && stem[3] <= '9';
  return false;
}

}  // namespace logic
