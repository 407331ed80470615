#include "config/acquire/WebInstall.h"

#include "config/acquire/ArchiveInstaller.h"
#include "config/acquire/CDownloadDlg.h"
#include "config/acquire/CWebSkinDlg.h"
#include "config/shell/AppGlobals.h"
#include "framework/Shell.h"
#include "shared/SettingsStore.h"

const char kSkinWebSite[] = "http://www.mantlework.example/skins/";

namespace {

// The archive stays in the install directory after the installation. Its
// name passed the download's check, so it ends in ".mwa" or ".zip" after a
// base name of at least one character.
void InstallDownloadedArchive(HWND owner) {
  const std::string& name = g_downloadedArchive;
  if (name.size() <= 4) return;
  InstallArchive(GetInstallDir() + "\\" + name, name.substr(0, name.size() - 4), true, owner);
}

}  // namespace

void InstallFromWeb(HWND owner) {
  FocusMainWindow();
  CWebSkinDlg dialog;
  switch (dialog.Run(owner)) {
    case kWebOpenSite:
      fw::ShellOpen(owner, kSkinWebSite);
      break;
    case kWebWeekDownloaded:
    case kWebPopularDownloaded:
      InstallDownloadedArchive(owner);
      break;
    default:
      break;
  }
}
