// Select skin (dialog 148): the per-application settings choose a skin and
// style here. The installed skins appear as the same cards as on the Skins
// page, always sorted by name; the choice goes in and comes out as text:
// a folder, or a folder, a backslash and a style number of 1 or more.
#pragma once

#include <memory>
#include <string>

#include "config/skins/CardPictureCache.h"
#include "framework/Dialog.h"
#include "logic/skins/SkinCatalogue.h"

class CSelectSkinDlg : public fw::Dialog {
 public:
  explicit CSelectSkinDlg(const std::string& currentChoice);

  // The new choice after OK; empty otherwise.
  const std::string& Choice() const { return m_choice; }
  const logic::SkinCatalogue& Catalogue() const { return m_catalogue; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillSkinList();
  void OnSkinSelChange();
  void OnDrawSkinItem(const DRAWITEMSTRUCT& item);
  std::optional<LRESULT> OnCtlColorListBox(WPARAM, LPARAM);

  std::string m_folderText;
  std::string m_styleText;
  std::string m_choice;
  logic::SkinCatalogue m_catalogue;
  CardPictureCache m_cardPictures;  // reset with m_catalogue
  HWND m_skinList = nullptr;
  HWND m_styleCombo = nullptr;
};

// Runs the dialog with the current choice and returns the new one, or empty
// text when the user leaves with Escape. `owner` null: the active window.
std::string RunSelectSkin(const std::string& currentChoice, HWND owner = nullptr);
