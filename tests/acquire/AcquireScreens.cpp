// Takes the screenshots of skin acquisition's web windows: the
// install-from-web dialog while it connects, with two featured skins, and
// with an unknown user and a server error, and the download dialog during a
// slow transfer. Not a test: run it under Wine with an output folder, then
// convert the BMP files (tests/acquire/screens.sh does both).
#include <windows.h>

#include <cstdio>
#include <string>

#include "config/acquire/CDownloadDlg.h"
#include "config/acquire/CWebSkinDlg.h"
#include "shared/SettingsStore.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/standins/webservice/WebService.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"

namespace {

using standin::WebReply;

std::string g_out;

void Settle(unsigned ms) {
  const DWORD start = GetTickCount();
  skins_test::PumpUntil([&] { return GetTickCount() - start > ms; }, ms + 2000);
}

void Shoot(HWND window, const std::string& name) {
  Settle(500);  // answers the workers posted arrive meanwhile
  testing_support::ShootWindow(window, g_out, name);
}

void ShootWebDialog(standin::WebService& service, HWND owner, WebReply week, WebReply popular,
                    const std::string& name) {
  service.Route("/mw/getskin.asp?type=week&", week);
  service.Route("/mw/getskin.asp?type=popular&", popular);
  CWebSkinDlg dialog(3000);
  dialog.Create(owner);
  ShowWindow(dialog.Hwnd(), SW_SHOW);
  Settle(1200);
  Shoot(dialog.Hwnd(), name);
  DestroyWindow(dialog.Hwnd());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  g_out = argv[1];
  testing_support::RegistrySandbox sandbox;
  skins_test::InstallFixture install;
  skins_test::HostWindow host;
  standin::WebService service;
  const std::string machine = testing_support::SettingsKey("MW5.ini", "MWZudoDA");
  testing_support::WriteValue(HKEY_LOCAL_MACHINE, machine, "WebServer", service.Address());
  testing_support::WriteValue(HKEY_LOCAL_MACHINE, machine, "INET", "L");

  ShootWebDialog(service, host.Hwnd(), WebReply::Stalled(), WebReply::Stalled(), "web-dialog-connecting");
  ShootWebDialog(service, host.Hwnd(), WebReply::Ok(service.Address() + "/skins/Glacier.mwa$Glacier$"),
                 WebReply::Ok(service.Address() + "/skins/Ember.mwa$Ember$"), "web-dialog-featured");
  ShootWebDialog(service, host.Hwnd(), WebReply::Ok("no$"), WebReply::Status(404), "web-dialog-details-and-error");

  WebReply slow = WebReply::Ok(std::string(4 << 20, 'x'));
  slow.pieceSize = 4096;
  slow.pieceDelayMs = 50;
  service.Route("/skins/Slow.mwa", slow);
  skins_test::WhenWindowAppears("Download in progress", [](HWND dialog) {
    Shoot(dialog, "download-dialog");
    PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  });
  CDownloadDlg download;
  download.RunDownload(service.Address() + "/skins/Slow.mwa", host.Hwnd());
  return 0;
}
