#include "config/options/CDibPreview.h"

#include <commctrl.h>

#include "framework/Canvas.h"

namespace {
constexpr UINT_PTR kSubclassId = 0x4D57;  // any id of ours; one subclass per control
}

CDibPreview::~CDibPreview() { Unsubclass(); }

void CDibPreview::SubclassWindow(HWND control) {
  Unsubclass();
  if (control && SetWindowSubclass(control, &CDibPreview::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
    hwnd_ = control;
}

void CDibPreview::Unsubclass() {
  if (hwnd_) RemoveWindowSubclass(hwnd_, &CDibPreview::SubclassProc, kSubclassId);
  hwnd_ = nullptr;
}

bool CDibPreview::Load(const std::string& path) {
  if (!CanOpenForReading(path)) return false;
  const bool read = dib_.Read(path);
  RealizePalette(false);
  Repaint();
  return read;
}

void CDibPreview::Clear() {
  dib_.Free();
  Repaint();
}

bool CDibPreview::RealizePalette(bool background) {
  if (!hwnd_ || !dib_.Palette()) return false;
  fw::WindowDc dc(hwnd_);
  HPALETTE previous = SelectPalette(dc.Get(), dib_.Palette(), background);
  const UINT changed = ::RealizePalette(dc.Get());
  if (previous) SelectPalette(dc.Get(), previous, TRUE);
  if (changed > 0) Repaint();
  return changed > 0;
}

void CDibPreview::Repaint() const {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void CDibPreview::Paint(HDC dc, const RECT& client) const {
  const int cw = client.right - client.left, ch = client.bottom - client.top;
  fw::Canvas canvas(dc, cw, ch);
  if (!canvas) return;
  canvas.Fill(GetSysColor(COLOR_BTNFACE));
  // One pixel of the control's own background stays around the picture area.
  RECT area{1, 1, cw - 1, ch - 1};
  FillRect(canvas.Dc(), &area, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  const logic::PictureRect picture = logic::FitInside(area.left, area.top, area.right - area.left,
                                                      area.bottom - area.top, dib_.Width(), dib_.Height());
  if (picture.Visible()) dib_.Draw(canvas.Dc(), picture, logic::PictureRect{0, 0, dib_.Width(), dib_.Height()});
  canvas.CopyTo(dc, client.left, client.top);
}

LRESULT CALLBACK CDibPreview::SubclassProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<CDibPreview*>(data);
  switch (msg) {
    case WM_ERASEBKGND:
      return TRUE;  // the paint covers every pixel
    case WM_PAINT: {
      fw::PaintDc dc(hwnd);
      RECT client;
      GetClientRect(hwnd, &client);
      self->Paint(dc.Get(), client);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(hwnd, &client);
      self->Paint(reinterpret_cast<HDC>(w), client);
      return 0;
    }
    case WM_NCDESTROY:
      self->Unsubclass();
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, w, l);
}
