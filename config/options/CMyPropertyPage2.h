// The Settings page (dialog 105): the engine's feature switches as one
// check list, and the buttons of the Advanced and Performance dialogs (and
// of the Basic skin dialog, whose button stays hidden). Ticks live in the
// list only; nothing is stored until the shell calls SaveSettings.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage2 : public CConfigPage {
 public:
  CMyPropertyPage2();
  // Writes every switch of the list; the shell calls it on Apply, OK and Unload.
  void SaveSettings();

 protected:
  bool OnInitDialog() override;

 private:
  HWND List() const;
  void OnDrawCheckItem(const DRAWITEMSTRUCT& item);
  // The buttons' handler: runs option dialog D modally; the dialog stores
  // its own settings.
  template <class D>
  void OnOptionDialog();
};
