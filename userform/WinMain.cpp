// MWUser's entry point. The program takes no command-line arguments.
#include <windows.h>

#include "userform/CUserApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return CUserApp().Run(); }
