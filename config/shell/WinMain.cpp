// MWConfig's entry point. The program takes no command-line arguments.
#include <windows.h>

#include "config/shell/CConfigApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return CConfigApp().Run(); }
