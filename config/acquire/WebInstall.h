// The Skins page's "Install skin from the web..." command: runs the
// install-from-web dialog and acts on its result (install the downloaded
// archive, or open the skin web site).
#pragma once

#include <windows.h>

// The skin web site opened when the user asks for the skin archive or when
// the internet cannot be reached.
extern const char kSkinWebSite[];

void InstallFromWeb(HWND owner);
