// About skin (dialog 159): the selected skin's notes in a read-only field.
#pragma once

#include <string>

#include "framework/Dialog.h"

class CAboutSkinDlg : public fw::Dialog {
 public:
  explicit CAboutSkinDlg(std::string notes);

 protected:
  bool OnInitDialog() override;

 private:
  std::string m_notes;
};
