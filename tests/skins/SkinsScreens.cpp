// Takes the screenshots of the skin library's windows: the Skins page in
// the main window in each sort order with fading off and on, the last
// screen of the list, the Find and About skin dialogs and the select-skin
// dialog, over the demo skins.
// Not a test: run it under Wine with an output folder, then convert the
// BMP files (tests/skins/screens.sh does both).
#include <windows.h>

#include <cstdio>
#include <string>

#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/skins/CMyPropertyPage1.h"
#include "config/skins/CSelectSkinDlg.h"
#include "framework/Ddx.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Screenshot.h"

namespace {

std::string g_out;

void Shoot(HWND window, const std::string& name) { testing_support::ShootWindow(window, g_out, name); }

// Opens the main window, waits for the skin list and shoots the page in
// each order; the last order stays selected for the dialogs.
void ShootMainWindow(const char* fadeName) {
  CMainDialog main;
  main.Create(nullptr);
  ShowWindow(main.Hwnd(), SW_SHOW);
  skins_test::PumpUntil([] { return g_skinsPage && !g_skinsPage->IsBuildingCatalogue(); });
  const char* orders[] = {"name", "author", "date"};
  for (int order = 0; order < 3; ++order) {
    skins_test::SelectComboItem(g_skinsPage->Item(IDC_SKINS_SORT), order);
    skins_test::PumpUntil([] { return !g_skinsPage->IsBuildingCatalogue(); });
    Shoot(main.Hwnd(), std::string("skins-") + fadeName + "-" + orders[order]);
  }
  if (std::string(fadeName) == "fade-off") {
    // The last screen of the list: three whole cards.
    HWND list = g_skinsPage->Item(IDC_SKINS_LIST);
    SendMessageA(list, LB_SETTOPINDEX, fw::ListCount(list) - 1, 0);
    Shoot(main.Hwnd(), "skins-last-screen");
  }
  if (std::string(fadeName) == "fade-on") {
    skins_test::SelectComboItem(g_skinsPage->Item(IDC_SKINS_SORT), 0);
    skins_test::PumpUntil([] { return !g_skinsPage->IsBuildingCatalogue(); });
    skins_test::WhenWindowAppears("Find Skin...", [](HWND dialog) {
      SetWindowTextA(GetDlgItem(dialog, IDC_FIND_SKIN_TEXT), "mid");
      Shoot(dialog, "find-dialog");
      PostMessageA(GetDlgItem(dialog, IDC_FIND_SKIN_TEXT), WM_KEYDOWN, VK_RETURN, 0);
    });
    SendMessageA(g_skinsPage->Item(IDC_SKINS_FIND), BM_CLICK, 0, 0);
    Shoot(main.Hwnd(), "skins-after-find");
    skins_test::WhenWindowAppears("About skin", [](HWND dialog) {
      Shoot(dialog, "about-skin-dialog");
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessageA(g_skinsPage->Item(IDC_SKINS_ABOUT), BM_CLICK, 0, 0);
    skins_test::WhenWindowAppears("Select skin", [](HWND dialog) {
      Shoot(dialog, "select-skin-dialog");
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    RunSelectSkin("Carbon\\2", main.Hwnd());
  }
  DestroyWindow(main.Hwnd());
  g_skinsPage = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skins_screens <output folder>\n");
    return 2;
  }
  g_out = argv[1];
  skins_test::InitUi();
  skins_test::InstallFixture install;
  skingen::WriteDemoSkins(install.Dir());
  skins_test::SetSkinSetting("SkinSet2", "Carbon");
  skins_test::SetSkinSetting("SubSkin", "1");
  ShootMainWindow("fade-off");
  skins_test::SetSkinSetting("Fade", "1");
  ShootMainWindow("fade-on");
  return 0;
}
