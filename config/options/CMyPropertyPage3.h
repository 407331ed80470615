// The Backgrounds page (dialog 106): background bitmaps of the user's own
// for dialogs, MDI windows and Explorer windows. A chosen bitmap is stored
// at once; the two check boxes when the shell saves the pages.
#pragma once

#include "config/shell/CConfigPage.h"

class CMyPropertyPage3 : public CConfigPage {
 public:
  CMyPropertyPage3();
  // Writes the page's settings; the shell calls it on Apply, OK and Unload.
  void SaveSettings();

 protected:
  bool OnInitDialog() override;

 private:
  void OnDrawBackground(const DRAWITEMSTRUCT& item);
  // Runs the bitmap file dialog for picture button `buttonId`; a chosen
  // file is stored at once.
  void ChooseBackgroundBitmap(int buttonId);

  bool m_override = false;          // 1007: bitBmp is 0
  bool m_explorerOverride = false;  // 1008 (hidden): Over2 is 1
};
