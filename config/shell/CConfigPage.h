// Base of the configurator's five pages: a child dialog made from the
// page's template, with F1 opening the page's help file and, for the pages
// that hold white lists, WM_CTLCOLORLISTBOX answered with g_whiteBrush.
#pragma once

#include <string>

#include "framework/Dialog.h"

class CConfigPage : public fw::Dialog {
 public:
  enum class ListColour { Default, White };
  CConfigPage(UINT templateId, std::string helpFile, ListColour listColour);

  const std::string& HelpFile() const { return helpFile_; }

 private:
  LRESULT OnHelp(WPARAM, LPARAM);
  LRESULT OnCtlColorListBox(WPARAM, LPARAM);

  std::string helpFile_;
};

// Opens a help file of the program's own folder by its full path.
void OpenHelpFile(HWND owner, const std::string& fileName);
