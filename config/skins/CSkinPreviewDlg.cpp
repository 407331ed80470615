#include "config/skins/CSkinPreviewDlg.h"

#include "config/resources/PreviewIds.h"
#include "config/shell/EngineLink.h"
#include "config/skins/SkinPreview.h"
#include "framework/Canvas.h"
#include "framework/Shell.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kFrameParts = 133;
constexpr int kRearWindow = 2;   // the inactive window behind
constexpr int kFrontWindow = 1;  // the active window in front

template <class Fn>
Fn EntryPoint(HMODULE library, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

CSkinPreviewDlg::CSkinPreviewDlg(std::string skinFile)
    : fw::Dialog(IDD_SKIN_PREVIEW), m_skinFile(std::move(skinFile)) {
  OnDrawItem(IDC_PREVIEW_PICTURE, &CSkinPreviewDlg::OnDrawPicture);
  OnMessage(WM_CTLCOLORSTATIC, &CSkinPreviewDlg::OnCtlColorStatic);
  OnMessage(WM_SYSCOMMAND, &CSkinPreviewDlg::OnSysCommand);
  // The engine asks for a repaint with "MWHook" 600; message 0 with 600
  // does the same.
  OnMessage(PreviewRepaintMessage(), &CSkinPreviewDlg::OnRepaintRequest);
  OnMessage(WM_NULL, &CSkinPreviewDlg::OnRepaintRequest);
}

std::optional<CSkinPreviewDlg::EngineLibrary> CSkinPreviewDlg::FindEngineLibrary() {
  // Present only while the engine runs, which put it here; never loaded by us.
  HMODULE library = GetModuleHandleA("Mwskin.dll");
  if (!library) return std::nullopt;
  EngineLibrary found;
  found.drawWindowFrame = EntryPoint<DrawWindowFrameFn>(library, "DrawWindowFrameOwn");
  found.loadUisFile = EntryPoint<LoadUisFileFn>(library, "LoadUISFile");
  found.destroyBitmaps = EntryPoint<DestroyBitmapsFn>(library, "DestroyBitmaps_and_Masks");
  if (!found.drawWindowFrame || !found.loadUisFile || !found.destroyBitmaps) return std::nullopt;
  found.bound = true;
  return found;
}

CSkinPreviewDlg::~CSkinPreviewDlg() { Release(); }

bool CSkinPreviewDlg::OnInitDialog() {
  const std::optional<EngineLibrary> library = FindEngineLibrary();
  if (!library) {
    fw::ShowMessage(Hwnd(), preview_texts::kNotRunning, preview_texts::kNotRunningCaption, MB_ICONERROR | MB_OK);
    End(IDCANCEL);
    return false;  // no focus to give: the dialog never shows
  }
  m_library = *library;
  LoadSkin();
  return true;
}

void CSkinPreviewDlg::LoadSkin() {
  // The library takes the path in a buffer of 256 characters.
  char path[256] = {};
  m_skinFile.copy(path, sizeof path - 1);
  m_library.loadUisFile(path);
  m_controlBrush.Reset(CreateSolidBrush(ReadUisColour("ButtonFace", m_skinFile, COLOR_BTNFACE)));
  m_background = ReadUisColour("Background", m_skinFile, COLOR_DESKTOP);
}

void CSkinPreviewDlg::OnDestroy() { Release(); }

void CSkinPreviewDlg::Release() {
  // Only what this dialog bound and made is released.
  m_controlBrush.Reset();
  if (m_library.bound) m_library.destroyBitmaps();
  m_library = EngineLibrary{};
}

void CSkinPreviewDlg::OnDrawPicture(const DRAWITEMSTRUCT& item) { DrawPicture(item.hDC, item.rcItem); }

void CSkinPreviewDlg::DrawPicture(HDC dc, const RECT& item) const {
  if (!m_library.bound) return;
  const int width = item.right - item.left, height = item.bottom - item.top;
  fw::Canvas rear(dc, width, height);   // picture A
  fw::Canvas scene(dc, width, height);  // picture B
  if (!rear || !scene) return;
  fw::SelectScope noPen(dc, GetStockObject(NULL_PEN));
  fw::SelectScope noPenRear(rear.Dc(), GetStockObject(NULL_PEN));
  fw::SelectScope noPenScene(scene.Dc(), GetStockObject(NULL_PEN));
  rear.Fill(m_background);
  scene.Fill(m_background);
  const RECT frame{0, 0, item.right - 40, item.bottom - 30};

  // The inactive window, moved over with its background.
  m_library.drawWindowFrame(Hwnd(), 0, 1, kRearWindow, kFrameParts, frame, rear.Dc());
  TransparentCopy(scene.Dc(), 10, -10, width, height, rear.Dc(), 0, 0);
  // The active window on magenta, so that the rear one shows wherever the
  // library leaves pixels untouched.
  rear.Fill(kMagenta);
  m_library.drawWindowFrame(Hwnd(), 0, 1, kFrontWindow, kFrameParts, frame, rear.Dc());
  TransparentCopy(scene.Dc(), 30, 20, width, height, rear.Dc(), 0, 0);
  scene.CopyTo(dc, 0, 0);
}

std::optional<LRESULT> CSkinPreviewDlg::OnCtlColorStatic(WPARAM, LPARAM) {
  if (!m_controlBrush) return std::nullopt;
  return reinterpret_cast<LRESULT>(m_controlBrush.Get());
}

std::optional<LRESULT> CSkinPreviewDlg::OnSysCommand(WPARAM w, LPARAM) {
  const WPARAM command = w & 0xFFF0;
  if (command == SC_MAXIMIZE || command == SC_MINIMIZE) return 0;  // the preview keeps its size
  return std::nullopt;
}

std::optional<LRESULT> CSkinPreviewDlg::OnRepaintRequest(WPARAM w, LPARAM) {
  if (w != engine_code::kRepaintPreview) return std::nullopt;
  HWND picture = Item(IDC_PREVIEW_PICTURE);
  InvalidateRect(picture, nullptr, FALSE);
  UpdateWindow(picture);
  return 0;
}
