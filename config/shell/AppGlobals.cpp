#include "config/shell/AppGlobals.h"

#include "config/shell/CMainDialog.h"

CMainDialog* g_mainWindow = nullptr;
HWND g_selectedRailButton = nullptr;
HBRUSH g_whiteBrush = nullptr;
CMyPropertySheet* g_pageSheet = nullptr;
CMyPropertyPage1* g_skinsPage = nullptr;
CMyPropertyPage2* g_settingsPage = nullptr;
CMyPropertyPage3* g_backgroundsPage = nullptr;
CMyPropertyPage5* g_systemPage = nullptr;

HWND MainWindowHandle() { return g_mainWindow ? g_mainWindow->Hwnd() : nullptr; }

void FocusMainWindow() {
  if (HWND main = MainWindowHandle()) SetFocus(main);
}
