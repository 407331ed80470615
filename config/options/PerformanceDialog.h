// Performance options (dialog 160): which windows the engine repaints first
// (a two-position trackbar) and its alternative drawing method. Both live in
// the real profile file "mw.ini" of the Windows folder; OK writes them.
#pragma once

#include "framework/Dialog.h"

class PerformanceDialog : public fw::Dialog {
 public:
  PerformanceDialog();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  HWND Order() const;
};
