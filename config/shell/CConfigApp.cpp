#include "config/shell/CConfigApp.h"

#include <windows.h>
#include <commctrl.h>

#include "config/shell/CMainDialog.h"
#include "framework/UiThread.h"
#include "shared/ProgramVariant.h"

int CConfigApp::Run() {
  SelectProgram(Program::Config);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                                     ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  fw::InitUiThread();
  CMainDialog main;
  main.RunModal(nullptr);
  return 0;
}
