#include "config/acquire/WebInstall.h"

#include "config/acquire/CDownloadDlg.h"
#include "config/acquire/CWebSkinDlg.h"
#include "config/shell/AppGlobals.h"
#include "framework/Shell.h"
#include "shared/SettingsStore.h"

const char kSkinWebSite[] = "http://www.mantlework.example/skins/";

void InstallFromWeb(HWND owner) {
  FocusMainWindow();
  CWebSkinDlg dialog;
  switch (dialog.Run(owner)) {
    case kWebOpenSite:
      fw::ShellOpen(owner, kSkinWebSite);
      break;
    case kWebWeekDownloaded:
    case kWebPopularDownloaded:
      // Installed once the archive installer is in (the downloaded archive
      // is install directory + "\" + g_downloadedArchive).
      break;
    default:
      break;
  }
}
