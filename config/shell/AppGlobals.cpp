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
  HWND main = MainWindowHandle();
  if (!main) return;
  // The focus stays on the control the user was on (a rail button, a page's
  // button): handing it to the dialog itself would move it to the first
  // command button, where Space would apply the skin.
  HWND focus = GetFocus();
  if (focus && (focus == main || IsChild(main, focus))) return;
  // Not while the window is still hidden (its first page is shown before it
  // is): the focus would activate it before it is the foreground window.
  if (IsWindowVisible(main)) SetFocus(main);
}
