#include "config/skins/CMyPropertyPage1.h"

#include "config/acquire/SkinInstaller.h"
#include "config/acquire/SkinRemoval.h"
#include "config/acquire/WebInstall.h"
#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CAboutSkinDlg.h"
#include "config/skins/CFindSkinDlg.h"
#include "config/skins/CatalogueScan.h"
#include "config/skins/CatalogueStore.h"
#include "config/skins/SkinCardPainter.h"
#include "config/skins/SkinFiles.h"
#include "config/skins/SkinPreview.h"
#include "config/skins/SkinSettings.h"
#include "config/skins/SkinTexts.h"
#include "framework/Canvas.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "logic/skins/SkinPaths.h"
#include "shared/SettingsStore.h"

namespace {

int ReadSetting(const char* key, int defaultValue) {
  return ProfileGetInt(skin_settings::kSection, key, defaultValue, skin_settings::kFile);
}

}  // namespace

CMyPropertyPage1::CMyPropertyPage1()
    : CConfigPage(IDD_SKINS_PAGE, "mwconfig1.chm", ListColour::White),
      m_catalogue(std::make_shared<const logic::SkinCatalogue>()) {
  OnDrawItem(IDC_SKINS_LIST, &CMyPropertyPage1::OnDrawSkinItem);
  OnCommand(IDC_SKINS_LIST, LBN_SELCHANGE, &CMyPropertyPage1::OnSkinSelChange);
  OnCommand(IDC_SKINS_LIST, LBN_DBLCLK, &CMyPropertyPage1::OnSkinDoubleClick);
  OnCommand(IDC_SKINS_SORT, CBN_SELCHANGE, &CMyPropertyPage1::OnSortChange);
  OnClick(IDC_SKINS_FIND, &CMyPropertyPage1::OnFind);
  OnClick(IDC_SKINS_ABOUT, &CMyPropertyPage1::OnAboutSkin);
  OnClick(IDC_SKINS_SIMPLE_MODE, &CMyPropertyPage1::OnSimpleMode);
  OnClick(IDC_SKINS_PREVIEW, &CMyPropertyPage1::OnPreviewSkin);
  OnClick(IDC_SKINS_INSTALL_DISK, &CMyPropertyPage1::OnInstallFromDisk);
  OnClick(IDC_SKINS_DELETE, &CMyPropertyPage1::OnDeleteSkin);
  OnClick(IDC_SKINS_INSTALL_WEB, &CMyPropertyPage1::OnInstallFromWeb);
}

bool CMyPropertyPage1::OnInitDialog() {
  g_skinsPage = this;
  m_buildingText = Item(IDC_SKINS_BUILDING);
  m_styleCombo = Item(IDC_SKINS_STYLE);
  m_sortCombo = Item(IDC_SKINS_SORT);
  m_skinList = Item(IDC_SKINS_LIST);
  m_buildRunning = m_buildPending = false;
  AddCatalogueColumns(Item(IDC_SKINS_STORE), CatalogueColumns::WithDate);

  m_simpleMode = ReadSetting(skin_settings::kUserMode, 0) != 0 ? 1 : 0;
  SetChecked(IDC_SKINS_SIMPLE_MODE, m_simpleMode == 1);
  SetItemText(IDC_SKINS_NOTES, m_notesText);
  SetItemText(IDC_SKINS_CURRENT, m_currentSkinText);
  SetFadeNonSelected(ReadSetting(skin_settings::kFade, 0) == 1);
  SetItemHeightForThreeCards();
  InitSortBox();
  StartCatalogueBuild();
  return true;
}

void CMyPropertyPage1::SetItemHeightForThreeCards() {
  // From the client area: the list's border (a sunken edge in a dialog)
  // takes more than the window height suggests, and a third card cut short
  // would leave the last screen with two cards and an empty slot.
  RECT r{};
  GetClientRect(m_skinList, &r);
  SendMessageA(m_skinList, LB_SETITEMHEIGHT, 0, r.bottom / 3);
}

void CMyPropertyPage1::InitSortBox() {
  if (fw::ComboCount(m_sortCombo) == 0)
    for (const char* item : skin_texts::kSortItems) fw::ComboAddString(m_sortCombo, item);
  fw::ComboSetCurSel(m_sortCombo, 0);
  m_sortMode = logic::SortModeFromSetting(ReadSetting(skin_settings::kSortModeRead, 0));
  fw::ComboSetCurSel(m_sortCombo, static_cast<int>(m_sortMode));
}

std::string CMyPropertyPage1::GetSelectedSkinFolder() const {
  return m_catalogue->Folder(fw::ListCurSel(m_skinList));
}

int CMyPropertyPage1::GetSelectedStyleIndex() const { return fw::ComboCurSel(m_styleCombo); }

// --- Catalogue builds ------------------------------------------------------

void CMyPropertyPage1::StartCatalogueBuild() {
  if (!Hwnd()) return;
  if (m_buildRunning) {
    m_buildPending = true;
    return;
  }
  m_buildRunning = true;
  ShowBuildProgress(true);
  LaunchBuild();
}

void CMyPropertyPage1::LaunchBuild() {
  StartCatalogueWorker({GetInstallDir(), m_sortMode, logic::DisabledAuthor::LeadingSpace}, Lifetime(),
                       [this](std::shared_ptr<const logic::SkinCatalogue> built) { OnCatalogueBuilt(std::move(built)); });
}

void CMyPropertyPage1::ShowBuildProgress(bool building) {
  HWND main = MainWindowHandle();
  if (building) {
    // The list is not redrawn while the build runs, so the text over its
    // bottom stays visible.
    SendMessageA(m_skinList, WM_SETREDRAW, FALSE, 0);
    ShowWindow(m_buildingText, SW_SHOW);
    UpdateWindow(m_buildingText);
    if (main) {
      m_titleBeforeBuild = fw::WindowText(main);
      SetWindowTextA(main, (m_titleBeforeBuild + skin_texts::kBuildingTitleSuffix).c_str());
    }
    return;
  }
  ShowWindow(m_buildingText, SW_HIDE);
  if (main) SetWindowTextA(main, m_titleBeforeBuild.c_str());
}

void CMyPropertyPage1::OnCatalogueBuilt(std::shared_ptr<const logic::SkinCatalogue> catalogue) {
  if (m_buildPending) {
    // Another build was asked for while this one ran: its result is stale.
    m_buildPending = false;
    LaunchBuild();
    return;
  }
  m_buildRunning = false;
  m_catalogue = std::move(catalogue);
  m_cardPictures.Reset(GetInstallDir());  // the pictures belong to the catalogue they were read for
  FillSkinList();
  const std::string current = ProfileGetString(skin_settings::kSection, skin_settings::kCurrentSkin,
                                               skin_settings::kCurrentSkinDefault, skin_settings::kFile);
  fw::ListSetCurSel(m_skinList, m_catalogue->FindSkinByName(current));
  ShowWindow(m_buildingText, SW_HIDE);
  OnSkinSelChange();
  SendMessageA(m_skinList, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(m_skinList, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  ShowBuildProgress(false);
}

void CMyPropertyPage1::FillSkinList() {
  SendMessageA(m_skinList, LB_RESETCONTENT, 0, 0);
  SendMessageA(m_skinList, LB_INITSTORAGE, m_catalogue->Count(), 0);
  // One placeholder per row: item i shows row i.
  for (int row = 0; row < m_catalogue->Count(); ++row) SendMessageA(m_skinList, LB_ADDSTRING, 0, 0);
}

void CMyPropertyPage1::SetSortMode(logic::SkinSortMode mode) {
  m_sortMode = mode;
  ProfileSetString(skin_settings::kSection, skin_settings::kSortModeWritten, std::to_string(static_cast<int>(mode)),
                   skin_settings::kFile);
  StartCatalogueBuild();
}

// --- The list ----------------------------------------------------------------

void CMyPropertyPage1::OnSkinSelChange() {
  const int row = fw::ListCurSel(m_skinList);
  m_notesText = m_catalogue->Notes(row);
  m_currentSkinText = skin_texts::kSelectedSkin + m_catalogue->Name(row);
  SetItemText(IDC_SKINS_NOTES, m_notesText);
  SetItemText(IDC_SKINS_CURRENT, m_currentSkinText);
  ReadSkinStyles(m_catalogue->Folder(row), m_styleCombo);
  // The style last applied with OK, whichever skin is selected; an index
  // past this skin's styles leaves the box without a selection.
  SelectSkinStyle(m_styleCombo, ReadSetting(skin_settings::kStyle, 0));
}

void CMyPropertyPage1::OnDrawSkinItem(const DRAWITEMSTRUCT& item) {
  const logic::SkinCatalogue& catalogue = *m_catalogue;
  DrawSkinItem(item, catalogue, SkinCardCells{catalogue.nameColumn(), catalogue.authorColumn(), true}, m_cardPictures);
  fw::DrawFocusCue(item.hDC, item.itemState, CardFocusRect(item));
}

void CMyPropertyPage1::OnSkinDoubleClick() {
  const std::string folder = GetSelectedSkinFolder();
  if (folder.empty() || logic::IsReservedFolder(folder)) return;
  fw::ShellOpen(Hwnd(), logic::SkinFilePath(GetInstallDir(), folder, ".uis"));
}

void CMyPropertyPage1::OnSortChange() {
  const int index = fw::ComboCurSel(m_sortCombo);
  if (index >= 0) SetSortMode(static_cast<logic::SkinSortMode>(index));
}

// --- Buttons -------------------------------------------------------------------

void CMyPropertyPage1::OnFind() {
  FocusMainWindow();
  CFindSkinDlg find;
  if (find.RunModal(Hwnd()) == IDOK) {
    const int row = m_catalogue->FindSkinByPrefix(g_lastFindText);
    // Row 0 (normally the Disabled entry) is never a match.
    if (row > 0) fw::ListSetCurSel(m_skinList, row);
  }
  OnSkinSelChange();
}

void CMyPropertyPage1::OnAboutSkin() {
  FocusMainWindow();
  CAboutSkinDlg about(m_notesText);
  about.RunModal(Hwnd());
}

void CMyPropertyPage1::OnSimpleMode() {
  m_simpleMode = IsChecked(IDC_SKINS_SIMPLE_MODE) ? 1 : 0;
  ProfileSetString(skin_settings::kSection, skin_settings::kUserMode, m_simpleMode == 1 ? "1" : "0",
                   skin_settings::kFile);
}

void CMyPropertyPage1::OnPreviewSkin() { PreviewSkin(GetSelectedSkinFolder(), GetSelectedStyleIndex()); }
void CMyPropertyPage1::OnInstallFromDisk() { InstallSkinFromDisk(Hwnd()); }
void CMyPropertyPage1::OnDeleteSkin() { DeleteSkin(Hwnd(), *m_catalogue, fw::ListCurSel(m_skinList)); }
void CMyPropertyPage1::OnInstallFromWeb() { InstallFromWeb(Hwnd()); }

void StartCatalogueBuild() {
  if (g_skinsPage) g_skinsPage->StartCatalogueBuild();
}
