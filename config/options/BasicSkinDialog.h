// Basic skin settings (dialog 145): options of basic skins. Of the three
// font options at most one is ticked at a time. OK writes all five boxes.
#pragma once

#include "framework/Dialog.h"

class BasicSkinDialog : public fw::Dialog {
 public:
  BasicSkinDialog();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The clicked font option keeps its state; the other two are unticked.
  void OnFontOptionClick(int clicked);
};
