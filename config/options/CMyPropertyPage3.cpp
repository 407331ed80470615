#include "config/options/CMyPropertyPage3.h"

#include "config/shell/AppGlobals.h"

CMyPropertyPage3::CMyPropertyPage3() : CConfigPage(106, "mwconfig3.chm", ListColour::Default) {}

bool CMyPropertyPage3::OnInitDialog() {
  g_backgroundsPage = this;
  return true;
}
