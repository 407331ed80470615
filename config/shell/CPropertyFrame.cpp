#include "config/shell/CPropertyFrame.h"

#include "framework/Shell.h"

CPropertyFrame::CPropertyFrame() {
  OnMessage(WM_CLOSE, &CPropertyFrame::OnClose);
  OnMessage(WM_ACTIVATE, &CPropertyFrame::OnActivate);
  OnMessage(WM_SIZE, &CPropertyFrame::OnSize);
}

bool CPropertyFrame::OnCreate() {
  auto sheet = std::make_unique<CMyPropertySheet>();
  if (!sheet->Create(Hwnd(), fw::LoadResourceString(103).c_str(), WS_VISIBLE | WS_CLIPCHILDREN, 0)) return false;
  m_sheet = std::move(sheet);
  return true;
}

std::optional<LRESULT> CPropertyFrame::OnClose(WPARAM, LPARAM) {
  // The host lives as long as the main window; closing only hides it.
  ShowWindow(Hwnd(), SW_HIDE);
  return 0;
}

std::optional<LRESULT> CPropertyFrame::OnActivate(WPARAM w, LPARAM l) {
  if (m_sheet) SendMessageA(m_sheet->Hwnd(), WM_ACTIVATE, w, l);
  return std::nullopt;
}

std::optional<LRESULT> CPropertyFrame::OnSize(WPARAM, LPARAM l) {
  if (m_sheet) MoveWindow(m_sheet->Hwnd(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
  return std::nullopt;
}
