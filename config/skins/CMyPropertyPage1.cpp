#include "config/skins/CMyPropertyPage1.h"

#include "config/shell/AppGlobals.h"

CMyPropertyPage1::CMyPropertyPage1() : CConfigPage(104, "mwconfig1.chm", ListColour::White) {}

bool CMyPropertyPage1::OnInitDialog() {
  g_skinsPage = this;
  return true;
}
