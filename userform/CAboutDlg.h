// The About box (dialog 100), opened from the form's system menu.
#pragma once

#include "framework/Dialog.h"

class CAboutDlg : public fw::Dialog {
 public:
  CAboutDlg();
};
