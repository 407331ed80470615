// Takes the screenshots of the engine options: the Settings and System
// pages in the main window and the Advanced, Performance and Basic skin
// dialogs. Not a test: run it under Wine with an output folder, then convert
// the BMP files (tests/options/screens.sh does both).
#include <windows.h>

#include <cstdio>
#include <string>

#include "config/options/CMyPropertyPage2.h"
#include "config/options/CMyPropertyPage5.h"
#include "config/resources/OptionsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/UiThread.h"
#include "shared/SettingsStore.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"

namespace {

std::string g_out;

void Shoot(HWND window, const std::string& name) { testing_support::ShootWindow(window, g_out, name); }

void ShootDialog(HWND page, int button, const char* caption, const std::string& name) {
  testing_support::WhenWindowAppears(caption, [name](HWND dialog) {
    Shoot(dialog, name);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(GetDlgItem(page, button), BM_CLICK, 0, 0);
}

void Click(HWND window, int id) { SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }

// Shows a page through its rail button, puts the focus on row `focusRow` of
// its check list, shoots the main window and answers the page.
// The page's window exists only once its rail button was pressed.
HWND ShootPage(HWND main, int railButton, HWND (*page)(), int listId, int focusRow, const std::string& name) {
  Click(main, railButton);
  HWND list = GetDlgItem(page(), listId);
  SetFocus(list);
  SendMessageA(list, LB_SETCARETINDEX, focusRow, FALSE);
  Shoot(main, name);
  return page();
}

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
  // The Skins page lists the skins on a worker first; let it finish.
  fw::PumpMessagesUntil([] { return g_skinsPage && !g_skinsPage->IsBuildingCatalogue(); }, 20000);
  // The rail buttons of the Settings and System pages.
  HWND settings = ShootPage(
      main.Hwnd(), 1005, [] { return g_settingsPage->Hwnd(); }, IDC_SETTINGS_LIST, 2, "settings-page");
  ShootDialog(settings, IDC_SETTINGS_ADVANCED, "Advanced Settings", "advanced-settings-dialog");
  ShootDialog(settings, IDC_SETTINGS_PERFORMANCE, "Performance options", "performance-dialog");
  ShootDialog(settings, IDC_SETTINGS_BASIC_SKIN, "Basic skin settings", "basic-skin-dialog");
  ShootPage(
      main.Hwnd(), 1003, [] { return g_systemPage->Hwnd(); }, IDC_SYSTEM_OPTIONS_LIST, 1, "system-page");
  DestroyWindow(main.Hwnd());
  return 0;
}
