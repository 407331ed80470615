// The System page (dialog 108): start-up and general options.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage5 : public CConfigPage {
 public:
  CMyPropertyPage5();
  // Writes the page's settings; the shell calls it on Apply, OK and Unload.
  void SaveSettings() {}

 protected:
  bool OnInitDialog() override;
};
