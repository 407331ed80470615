#include "config/skins/CSelectSkinDlg.h"

#include <commctrl.h>

#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CatalogueScan.h"
#include "config/skins/CatalogueStore.h"
#include "config/skins/SkinCardPainter.h"
#include "config/skins/SkinFiles.h"
#include "framework/Ddx.h"
#include "logic/text/Numbers.h"
#include "shared/SettingsStore.h"

namespace {

constexpr int kItemHeight = 60;

}  // namespace

CSelectSkinDlg::CSelectSkinDlg(const std::string& currentChoice) : fw::Dialog(IDD_SELECT_SKIN) {
  const auto backslash = currentChoice.find('\\');
  m_folderText = currentChoice.substr(0, backslash);
  if (backslash != std::string::npos) m_styleText = currentChoice.substr(backslash + 1);
  OnDrawItem(IDC_SKINS_LIST, &CSelectSkinDlg::OnDrawSkinItem);
  OnCommand(IDC_SKINS_LIST, LBN_SELCHANGE, &CSelectSkinDlg::OnSkinSelChange);
  OnMessage(WM_CTLCOLORLISTBOX, &CSelectSkinDlg::OnCtlColorListBox);
}

bool CSelectSkinDlg::OnInitDialog() {
  m_skinList = Item(IDC_SKINS_LIST);
  m_styleCombo = Item(IDC_SKINS_STYLE);
  AddCatalogueColumns(Item(IDC_SKINS_STORE), CatalogueColumns::WithoutDate);
  SendMessageA(m_skinList, LB_SETITEMHEIGHT, 0, kItemHeight);
  const std::string installDir = GetInstallDir();
  m_catalogue = BuildCatalogue({installDir, logic::SkinSortMode::SortByName, logic::DisabledAuthor::Plain});
  m_cardPictures.Reset(installDir);
  FillSkinList();
  fw::ListSetCurSel(m_skinList, 0);
  const int match = m_catalogue.FindFolderByPrefix(m_folderText);
  if (match > 0) fw::ListSetCurSel(m_skinList, match);
  ReadSkinStyles(m_catalogue.Folder(fw::ListCurSel(m_skinList)), m_styleCombo);
  SelectSkinStyle(m_styleCombo, 0);
  SelectSkinStyle(m_styleCombo, logic::LeadingInt(m_styleText));
  return true;
}

void CSelectSkinDlg::FillSkinList() {
  SendMessageA(m_skinList, WM_SETREDRAW, FALSE, 0);
  SendMessageA(m_skinList, LB_RESETCONTENT, 0, 0);
  // Item i shows row i; the items' texts (the folders) are not used.
  for (int row = m_catalogue.Count() - 1; row >= 0; --row)
    SendMessageA(m_skinList, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(m_catalogue.Folder(row).c_str()));
  SendMessageA(m_skinList, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(m_skinList, nullptr, TRUE);
}

void CSelectSkinDlg::OnSkinSelChange() {
  ReadSkinStyles(m_catalogue.Folder(fw::ListCurSel(m_skinList)), m_styleCombo);
  SelectSkinStyle(m_styleCombo, 0);
}

void CSelectSkinDlg::OnDrawSkinItem(const DRAWITEMSTRUCT& item) {
  DrawSkinItem(item, m_catalogue, SkinCardCells{0, 2, false}, m_cardPictures);
}

std::optional<LRESULT> CSelectSkinDlg::OnCtlColorListBox(WPARAM, LPARAM) {
  if (!g_whiteBrush) return std::nullopt;
  return reinterpret_cast<LRESULT>(g_whiteBrush);
}

void CSelectSkinDlg::OnOK() {
  m_choice = m_catalogue.Folder(fw::ListCurSel(m_skinList));
  const int style = fw::ComboCurSel(m_styleCombo);
  if (style > 0) m_choice += "\\" + std::to_string(style);
  End(IDOK);
}

std::string RunSelectSkin(const std::string& currentChoice, HWND owner) {
  CSelectSkinDlg dialog(currentChoice);
  dialog.RunModal(owner ? owner : GetActiveWindow());
  return dialog.Choice();
}
