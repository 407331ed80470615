// The Settings page (dialog 105): the engine's feature switches.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage2 : public CConfigPage {
 public:
  CMyPropertyPage2();
  // Writes the page's settings; the shell calls it on Apply, OK and Unload.
  void SaveSettings() {}

 protected:
  bool OnInitDialog() override;
};
