#include "config/shell/CConfigPage.h"

#include "config/shell/AppGlobals.h"
#include "framework/Shell.h"

void OpenHelpFile(HWND owner, const std::string& fileName) {
  // By full path: the current folder may be a skin folder that came from a
  // downloaded archive, and must not decide which file opens.
  fw::ShellOpen(owner, fw::ProgramFolder() + "\\" + fileName);
}

CConfigPage::CConfigPage(UINT templateId, std::string helpFile, ListColour listColour)
    : fw::Dialog(templateId), helpFile_(std::move(helpFile)) {
  OnMessage(WM_HELP, &CConfigPage::OnHelp);
  if (listColour == ListColour::White) OnMessage(WM_CTLCOLORLISTBOX, &CConfigPage::OnCtlColorListBox);
}

LRESULT CConfigPage::OnHelp(WPARAM, LPARAM) {
  OpenHelpFile(Hwnd(), helpFile_);
  // Handled here: passing it on would open the main window's help as well.
  return TRUE;
}

LRESULT CConfigPage::OnCtlColorListBox(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(g_whiteBrush);
}
