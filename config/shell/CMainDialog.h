// The main window (dialog 102): the rail of five page buttons on the left,
// the page host on the right, the command buttons along the bottom.
#pragma once

#include <memory>

#include "config/shell/CPropertyFrame.h"
#include "framework/Dialog.h"
#include "framework/Handles.h"

class CMainDialog : public fw::Dialog {
 public:
  CMainDialog();
  ~CMainDialog() override;

  // Makes page `index` (0..4) current.
  void ShowPage(int index);
  CPropertyFrame* PageHost() const { return m_pageHost.get(); }

  // The page index a rail button shows, or -1 for another control.
  static int PageOfRailButton(int id);
  // Height of the rail captions' font for a rail `railWidth` pixels wide.
  static int RailFontHeight(int railWidth);

 protected:
  bool OnInitDialog() override;
  // Enter must not end the main window; only the command buttons do.
  void OnOK() override {}
  void OnDestroy() override;

 private:
  void ReleasePages();
  void AddAboutItem();
  void CreatePageHost();
  void PlacePageHost();
  void OnRailButton(int id);
  void OnGeneralHelp();
  // The command buttons; their work is in SkinCommands.
  void OnApply();
  void OnOkButton();
  void OnCancelButton();
  void OnUnload();
  void DrawRailBackground(const DRAWITEMSTRUCT& item);
  void DrawRailButton(const DRAWITEMSTRUCT& item);
  std::optional<LRESULT> OnSysCommand(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnPaint(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnQueryDragIcon(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnHelp(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnNcActivate(WPARAM w, LPARAM l);

  fw::Icon m_icon;
  std::unique_ptr<CPropertyFrame> m_pageHost;
};
