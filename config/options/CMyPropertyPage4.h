// The Per Application page (dialog 107): the applications of the
// per-application files as cards, and the commands that add, edit and
// remove them. Every change is written to the files when the user
// confirms it; the shell's Apply and OK do nothing here.
#pragma once

#include <optional>

#include "config/shell/CConfigPage.h"
#include "logic/options/PerAppList.h"

class CMyPropertyPage4 : public CConfigPage {
 public:
  CMyPropertyPage4();
  // Fills the list from the files in the order the combo box shows.
  void BuildPerAppList();

 protected:
  bool OnInitDialog() override;

 private:
  void OnAdd();
  void OnModify();
  void OnDelete();
  void OnDrawRow(const DRAWITEMSTRUCT& item);
  std::optional<logic::PerAppRow> Row(int index) const;
};
