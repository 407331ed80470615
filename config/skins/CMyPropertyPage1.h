// The Skins page (dialog 104): the installed skins as cards.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage1 : public CConfigPage {
 public:
  CMyPropertyPage1();

 protected:
  bool OnInitDialog() override;
};
