// Advanced Settings (dialog 144): the Explorer text colour and background
// behaviour, the actions of a double and a right click on a title bar, and
// the colouring of per-application skins. OK writes the boxes; Cancel writes
// nothing, except that a colour taken with "Set colour..." is stored as soon
// as the colour chooser closes.
#pragma once

#include "framework/Dialog.h"

class AdvancedSettingsDialog : public fw::Dialog {
 public:
  AdvancedSettingsDialog();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnExplorerColourClick();
  void OnSetColour();
  void FillActionBox(int id, const char* key);
  void SaveActionBox(int id, const char* key);
};
