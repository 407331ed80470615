#include "config/shell/CMyPropertySheet.h"

#include "config/shell/AppGlobals.h"

CMyPropertySheet::CMyPropertySheet() {
  AddPage(m_skins);
  AddPage(m_settings);
  AddPage(m_backgrounds);
  AddPage(m_perApplication);
  AddPage(m_system);
}

bool CMyPropertySheet::OnCreate() {
  g_pageSheet = this;
  return true;
}
