#include "config/options/CMyPropertyPage5.h"

#include "config/shell/AppGlobals.h"

CMyPropertyPage5::CMyPropertyPage5() : CConfigPage(108, "mwconfig5.chm", ListColour::White) {}

bool CMyPropertyPage5::OnInitDialog() {
  g_systemPage = this;
  return true;
}
