// The Backgrounds page (dialog 106): background bitmaps of the user's own
// for dialogs, MDI windows and Explorer windows. A chosen bitmap is stored
// at once; the two check boxes when the shell saves the pages.
#pragma once

#include <string>

#include "config/shell/CConfigPage.h"

class CMyPropertyPage3 : public CConfigPage {
 public:
  CMyPropertyPage3();
  // Writes the page's settings; the shell calls it on Apply, OK and Unload.
  void SaveSettings();

  // The three picture buttons and what each one sets.
  struct BackgroundKind {
    int buttonId;
    const char* caption;
    const char* key;
    const char* fileName;       // beside the install directory when nothing is stored
    const char* dialogDefault;  // the file dialog's name when nothing is stored
    bool topHalfOnly;           // Explorer backgrounds show their top half
  };

 protected:
  bool OnInitDialog() override;

 private:
  void OnDrawBackground(const DRAWITEMSTRUCT& item);
  void ChooseBackgroundBitmap(const BackgroundKind& kind);

  bool m_override = false;          // 1007: bitBmp is 0
  bool m_explorerOverride = false;  // 1008 (hidden): Over2 is 1
};

// The path a kind's button shows: the stored one, or the install
// directory's file of that kind.
std::string BackgroundBitmapPath(const CMyPropertyPage3::BackgroundKind& kind);
