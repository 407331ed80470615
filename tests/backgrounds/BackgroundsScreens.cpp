// Takes the screenshots of the Backgrounds and Per Application pages in the
// main window, the bitmap file dialog with a preview showing and the
// per-application settings dialog, over pictures and files made here.
// Not a test: run it under Wine with an output folder, then convert the BMP
// files (tests/backgrounds/screens.sh does both).
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "config/resources/BackgroundsIds.h"
#include "config/resources/PerAppIds.h"
#include "config/shell/AppGlobals.h"
#include "config/shell/CMainDialog.h"
#include "config/shell/CPropertyFrame.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/Ddx.h"
#include "tests/backgrounds/BackgroundsTestSupport.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Screenshot.h"

namespace {

constexpr int kBackgroundsRail = 1001;
constexpr int kPerAppRail = 1002;
std::string g_out;

void Shoot(HWND window, const std::string& name) { testing_support::ShootWindow(window, g_out, name); }

// A sky over hills, in the hues of `tint`: a picture a user might choose.
std::string Landscape(int w, int h, double tint) {
  return backgrounds_test::BmpFile(w, h, [=](int x, int y) {
    const double hill = h * (0.62 + 0.12 * std::sin(x * 6.0 / w + tint * 3));
    if (y > hill) return RGB(40 + 30 * tint, 120 + y * 60 / h, 60);
    const double t = static_cast<double>(y) / h;
    return RGB(static_cast<int>(90 + 120 * t + 40 * tint), static_cast<int>(150 + 80 * t),
               static_cast<int>(235 - 30 * tint));
  });
}

void WriteWorld(const skins_test::InstallFixture& install) {
  backgrounds_test::WriteBytes(install.DirText() + "\\mw.bmp", Landscape(240, 160, 0.0));
  backgrounds_test::WriteBytes(install.DirText() + "\\mwmdi.bmp", Landscape(64, 48, 0.6));
  backgrounds_test::WriteBytes(install.DirText() + "\\mwback.bmp", Landscape(640, 240, 1.0));
  install.WriteFile("mwdbg.ini", "[Explorer.exe]\r\nNoBitmaps=1\r\n[Setup.exe]\r\nIgnoreApp=1\r\n");
  install.WriteFile("mwperapp.ini",
                    "[Notepad.exe]\r\nSkin=Carbon\r\nNoScroll=1\r\n[Paint.exe]\r\nDirectXIsOk=1\r\nNoFlatTool=1\r\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: backgrounds_screens <output folder>\n");
    return 2;
  }
  g_out = argv[1];
  skins_test::InitUi();
  skins_test::InstallFixture install;
  skingen::WriteDemoSkins(install.Dir());
  WriteWorld(install);
  skins_test::SetSkinSetting("Fade", "1");

  CMainDialog main;
  main.Create(nullptr);
  ShowWindow(main.Hwnd(), SW_SHOW);
  skins_test::PumpUntil([] { return g_skinsPage && !g_skinsPage->IsBuildingCatalogue(); });

  SendMessageA(main.Item(kBackgroundsRail), BM_CLICK, 0, 0);
  Shoot(main.Hwnd(), "backgrounds-page");
  skins_test::WhenWindowAppears("Select Bitmap Image...", [](HWND system) {
    skins_test::PumpUntil([&] { return backgrounds_test::SelectFileInList(system, "mwback"); }, 3000);
    Shoot(system, "bitmap-file-dialog");
    PostMessageA(system, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(g_backgroundsPage->Item(IDC_BACKGROUND_EXPLORER), BM_CLICK, 0, 0);

  SendMessageA(main.Item(kPerAppRail), BM_CLICK, 0, 0);
  fw::Dialog& perApp = main.PageHost()->Sheet().Page(3);
  skins_test::SelectListItem(perApp.Item(IDC_PER_APP_LIST), 2);
  Shoot(main.Hwnd(), "perapp-page");
  skins_test::WhenWindowAppears("Per application settings", [](HWND dialog) {
    Shoot(dialog, "perapp-settings-dialog");
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  skins_test::SelectListItem(perApp.Item(IDC_PER_APP_LIST), 0);
  SendMessageA(perApp.Item(IDC_PER_APP_MODIFY), BM_CLICK, 0, 0);
  DestroyWindow(main.Hwnd());
  return 0;
}
