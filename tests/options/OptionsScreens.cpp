// Takes the screenshots of the engine options: the Settings and System
// pages in the main window and the Advanced, Performance and Basic skin
// dialogs. Not a test: run it under Wine with an output folder, then convert
// the BMP files (tests/options/screens.sh does both).
#include <windows.h>

#include <cstdio>
#include <string>

#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/options/CMyPropertyPage2.h"
#include "config/options/CMyPropertyPage5.h"
#include "framework/UiThread.h"
#include "shared/SettingsStore.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"

namespace {

std::string g_out;

void Settle() {
  const DWORD start = GetTickCount();
  fw::PumpMessagesUntil([&] { return GetTickCount() - start > 500; }, 2000);
}

void Shoot(HWND window, const std::string& name) {
  SetForegroundWindow(window);
  Settle();
  const std::string path = g_out + "\\" + name + ".bmp";
  std::printf("%s %s\n", testing_support::SaveWindowShot(window, path) ? "saved" : "FAILED", path.c_str());
}

void ShootDialog(HWND page, int button, const char* caption, const std::string& name) {
  testing_support::WhenWindowAppears(caption, [name](HWND dialog) {
    Shoot(dialog, name);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(GetDlgItem(page, button), BM_CLICK, 0, 0);
}

void Click(HWND window, int id) { SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: options_screens <output folder>\n");
    return 2;
  }
  g_out = argv[1];
  testing_support::InitUiForTests();
  testing_support::RegistrySandbox sandbox;
  ProfileSetString("MWZudoDA", "TaskBar", "1", "MW5.ini");
  ProfileSetString("MWZudoDA", "Fade", "1", "MW5.ini");
  ProfileSetString("BitmapTitlebar", "rightText", "1", "MW5.ini");
  ProfileSetString("GLOBAL", "DOUBLEOPT", "4", "mw.ini");
  testing_support::WriteValue(HKEY_LOCAL_MACHINE, testing_support::SettingsKey("MW5.ini", "MWZudoDA"), "Message",
                              "Mantlework 5.1 is out: faster Explorer backgrounds & twelve new skins.");

  CMainDialog main;
  main.Create(nullptr);
  ShowWindow(main.Hwnd(), SW_SHOW);
  Click(main.Hwnd(), 1005);
  HWND settings = g_settingsPage->Hwnd();
  HWND list = GetDlgItem(settings, IDC_SETTINGS_LIST);
  SetFocus(list);
  SendMessageA(list, LB_SETCARETINDEX, 2, FALSE);
  Shoot(main.Hwnd(), "settings-page");
  ShootDialog(settings, IDC_SETTINGS_ADVANCED, "Advanced Settings", "advanced-settings-dialog");
  ShootDialog(settings, IDC_SETTINGS_PERFORMANCE, "Performance options", "performance-dialog");
  ShootDialog(settings, IDC_SETTINGS_BASIC_SKIN, "Basic skin settings", "basic-skin-dialog");

  Click(main.Hwnd(), 1003);
  HWND system = g_systemPage->Hwnd();
  HWND options = GetDlgItem(system, IDC_SYSTEM_OPTIONS_LIST);
  SetFocus(options);
  SendMessageA(options, LB_SETCARETINDEX, 1, FALSE);
  Shoot(main.Hwnd(), "system-page");
  DestroyWindow(main.Hwnd());
  return 0;
}
