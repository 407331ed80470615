// The install-from-disk command: the user picks a skin archive, which is
// installed into a new skin folder named after it.
#pragma once

#include <windows.h>

// Runs the archive picker (opening in the folder of the last archive
// picked) and installs the chosen archive. `owner` is the Skins page.
void InstallSkinFromDisk(HWND owner);
