#include "config/shell/CMyPropertySheet.h"

#include "config/shell/AppGlobals.h"

#include <iterator>

CMyPropertySheet::CMyPropertySheet() {
  AddPage(m_skins);
  AddPage(m_settings);
  AddPage(m_backgrounds);
  AddPage(m_perApplication);
  AddPage(m_system);
}

std::string CMyPropertySheet::ActivePageHelpFile() const {
  const CConfigPage* pages[] = {&m_skins, &m_settings, &m_backgrounds, &m_perApplication, &m_system};
  const int active = ActivePage();
  return active >= 0 && active < static_cast<int>(std::size(pages)) ? pages[active]->HelpFile() : std::string();
}

bool CMyPropertySheet::OnCreate() {
  g_pageSheet = this;
  return true;
}
