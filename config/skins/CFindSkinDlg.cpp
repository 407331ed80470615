#include "config/skins/CFindSkinDlg.h"

#include "config/resources/SkinsIds.h"

std::string g_lastFindText;

CFindSkinDlg::CFindSkinDlg() : fw::Dialog(IDD_FIND_SKIN) {
  OnCommand(IDC_FIND_SKIN_TEXT, EN_CHANGE, &CFindSkinDlg::OnTextChange);
}

void CFindSkinDlg::OnTextChange() {
  m_text = ItemText(IDC_FIND_SKIN_TEXT);
  g_lastFindText = m_text;
}
