// The Skins page (dialog 104): the installed skins as cards, sorted three
// ways, with find, notes, styles and the simple title-bar mode. The page
// applies nothing itself: Apply and OK read its selection and style.
#pragma once

#include <memory>
#include <string>

#include "config/shell/CConfigPage.h"
#include "config/skins/CardPictureCache.h"
#include "logic/skins/SkinCatalogue.h"

class CMyPropertyPage1 : public CConfigPage {
 public:
  CMyPropertyPage1();

  // What Apply and OK use: the folder of the selected skin (empty when none)
  // and the selected style (0 the skin's own, -1 when none).
  std::string GetSelectedSkinFolder() const;
  int GetSelectedStyleIndex() const;

  // Rebuilds the catalogue on a worker thread. Only one build fills the
  // list at a time: a request while one runs is remembered, and when the
  // running build ends its result is dropped and exactly one more build
  // runs with the settings of the latest request.
  void StartCatalogueBuild();
  bool IsBuildingCatalogue() const { return m_buildRunning; }

  // Stores the mode as "SORTMODE" and rebuilds.
  void SetSortMode(logic::SkinSortMode mode);

  // The selection procedure: notes, current-skin text and style box follow
  // the list's selection.
  void OnSkinSelChange();

  const logic::SkinCatalogue& Catalogue() const { return *m_catalogue; }

 protected:
  bool OnInitDialog() override;

 private:
  void InitSortBox();
  void SetItemHeightForThreeCards();
  void LaunchBuild();
  void ShowBuildProgress(bool building);
  void OnCatalogueBuilt(std::shared_ptr<const logic::SkinCatalogue> catalogue);
  void FillSkinList();

  void OnDrawSkinItem(const DRAWITEMSTRUCT& item);
  void OnSkinDoubleClick();
  void OnSortChange();
  void OnFind();
  void OnAboutSkin();
  void OnSimpleMode();
  // Filled in by the preview, installer and removal.
  void OnPreviewSkin();
  void OnInstallFromDisk();
  void OnDeleteSkin();
  void OnInstallFromWeb();

  HWND m_buildingText = nullptr;
  HWND m_styleCombo = nullptr;
  HWND m_sortCombo = nullptr;
  HWND m_skinList = nullptr;
  std::shared_ptr<const logic::SkinCatalogue> m_catalogue;
  CardPictureCache m_cardPictures;  // reset whenever m_catalogue is replaced
  logic::SkinSortMode m_sortMode = logic::SkinSortMode::SortByName;
  std::string m_notesText;
  std::string m_currentSkinText;
  int m_simpleMode = 0;

  bool m_buildRunning = false;
  bool m_buildPending = false;
  std::string m_titleBeforeBuild;
};

// Rebuilds the Skins page's catalogue when the page exists (the installer
// and the removal call this after changing the skin folders).
void StartCatalogueBuild();
