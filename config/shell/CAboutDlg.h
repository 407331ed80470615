// The About box (dialog 100), opened from the main window's system menu.
#pragma once

#include "framework/Dialog.h"

class CAboutDlg : public fw::Dialog {
 public:
  CAboutDlg() : fw::Dialog(100) {}
};
