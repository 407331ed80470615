// The Backgrounds page (dialog 106): background bitmaps of the user's own.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage3 : public CConfigPage {
 public:
  CMyPropertyPage3();
  // Writes the page's settings; the shell calls it on Apply, OK and Unload.
  void SaveSettings() {}

 protected:
  bool OnInitDialog() override;
};
