#include "config/skins/CAboutSkinDlg.h"

#include "config/resources/SkinsIds.h"

CAboutSkinDlg::CAboutSkinDlg(std::string notes) : fw::Dialog(IDD_ABOUT_SKIN), m_notes(std::move(notes)) {}

bool CAboutSkinDlg::OnInitDialog() {
  SetItemText(IDC_ABOUT_SKIN_TEXT, m_notes);
  // The notes are for reading: the focus goes to Close, so the text is not
  // shown selected.
  SetFocus(Item(IDCANCEL));
  return false;
}
