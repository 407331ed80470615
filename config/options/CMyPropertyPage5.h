// The System page (dialog 108): start-up and general options as a check
// list, the product's news, the maker's web sites, the release notes and
// the engine's internet options. Ticks live in the list only; nothing is
// stored until the shell calls SaveSettings.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage5 : public CConfigPage {
 public:
  CMyPropertyPage5();
  // Writes every option of the list; the shell calls it on Apply, OK and Unload.
  void SaveSettings();

 protected:
  bool OnInitDialog() override;

 private:
  HWND List() const;
  void OnDrawCheckItem(const DRAWITEMSTRUCT& item);
  void OnWebSite(const char* address);
  void OnReleaseNotes();
  void OnInternetOptions();
};
