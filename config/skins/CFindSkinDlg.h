// Find skin (dialog 139): the user types the first letters of a skin's
// name and presses Enter. What was typed is kept for the whole run, so
// Enter in a freshly opened dialog finds the previous text again.
#pragma once

#include <string>

#include "framework/Dialog.h"

// What was last typed into the Find dialog; empty at program start.
extern std::string g_lastFindText;

class CFindSkinDlg : public fw::Dialog {
 public:
  CFindSkinDlg();
  const std::string& Text() const { return m_text; }

 private:
  void OnTextChange();

  std::string m_text;
};
