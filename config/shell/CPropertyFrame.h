// The page host: a child window of the main window that owns the page sheet.
#pragma once

#include <memory>

#include "config/shell/CMyPropertySheet.h"
#include "framework/ChildWindow.h"

class CPropertyFrame : public fw::ChildWindow {
 public:
  CPropertyFrame();
  CMyPropertySheet& Sheet() { return *m_sheet; }

 protected:
  bool OnCreate() override;

 private:
  std::optional<LRESULT> OnClose(WPARAM, LPARAM);
  std::optional<LRESULT> OnActivate(WPARAM, LPARAM);
  std::optional<LRESULT> OnSize(WPARAM, LPARAM);

  std::unique_ptr<CMyPropertySheet> m_sheet;
};
