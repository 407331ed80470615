// The Per Application page (dialog 107): rules for single applications.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage4 : public CConfigPage {
 public:
  CMyPropertyPage4();
};
