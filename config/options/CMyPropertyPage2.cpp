#include "config/options/CMyPropertyPage2.h"

#include "config/shell/AppGlobals.h"

CMyPropertyPage2::CMyPropertyPage2() : CConfigPage(105, "mwconfig2.chm", ListColour::White) {}

bool CMyPropertyPage2::OnInitDialog() {
  g_settingsPage = this;
  return true;
}
