// Process-wide state of the configurator that several subsystems share.
// Page pointers are null until that page's window is first created; the
// shell's Apply, OK and Unload save exactly the pages that have a pointer.
#pragma once

#include <windows.h>

class CMainDialog;
class CMyPropertySheet;
class CMyPropertyPage1;
class CMyPropertyPage2;
class CMyPropertyPage3;
class CMyPropertyPage5;

extern CMainDialog* g_mainWindow;
extern HWND g_selectedRailButton;
// White brush the list-holding pages and dialogs answer WM_CTLCOLORLISTBOX
// with; lives as long as the main window.
extern HBRUSH g_whiteBrush;
extern CMyPropertySheet* g_pageSheet;
extern CMyPropertyPage1* g_skinsPage;
extern CMyPropertyPage2* g_settingsPage;
extern CMyPropertyPage3* g_backgroundsPage;
extern CMyPropertyPage5* g_systemPage;

// Page command handlers give the keyboard focus back to the main window:
// when it is already on one of the main window's controls it stays there;
// does nothing when there is no main window (dialogs tested on their own).
void FocusMainWindow();
// The main window's handle, or null.
HWND MainWindowHandle();
