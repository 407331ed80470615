// The About box (dialog 100), opened from the main window's system menu.
#pragma once

#include "framework/Dialog.h"

// Controls showing the version and the copyright notice.
constexpr int kAboutVersionText = 1001;
constexpr int kAboutCopyrightText = 1002;

class CAboutDlg : public fw::Dialog {
 public:
  CAboutDlg() : fw::Dialog(100) {}
};
