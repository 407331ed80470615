// Names Windows reserves for devices: opening "con.txt" or "NUL .mwa"
// reaches the device, not a file, so such names are refused wherever a file
// name comes from outside (archive members, downloaded archives).
#pragma once

#include <string_view>

namespace logic {

// True for CON, PRN, AUX, NUL, CONIN$, CONOUT$, CLOCK$, COM1-9 and LPT1-9,
// in any case, whatever follows the first dot, blanks before it ignored.
bool IsDeviceName(std::string_view name);

}  // namespace logic
