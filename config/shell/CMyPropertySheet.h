// The page sheet: owns the five pages, in the order that gives their index.
#pragma once

#include "config/options/CMyPropertyPage2.h"
#include "config/options/CMyPropertyPage3.h"
#include "config/options/CMyPropertyPage4.h"
#include "config/options/CMyPropertyPage5.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/PageSheet.h"

#include <string>

class CMyPropertySheet : public fw::PageSheet {
 public:
  CMyPropertySheet();
  // The help file of the page shown; empty before any page is shown.
  std::string ActivePageHelpFile() const;

 protected:
  bool OnCreate() override;

 private:
  CMyPropertyPage1 m_skins;
  CMyPropertyPage2 m_settings;
  CMyPropertyPage3 m_backgrounds;
  CMyPropertyPage4 m_perApplication;
  CMyPropertyPage5 m_system;
};
