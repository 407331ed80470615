#include "framework/Canvas.h"

namespace fw {

Canvas::Canvas(HDC target, int width, int height) : width_(width), height_(height) {
  WindowDc screen(nullptr);
  HDC reference = target ? target : screen.Get();
  dc_.Reset(CreateCompatibleDC(reference));
  bitmap_.Reset(CreateCompatibleBitmap(reference, width > 0 ? width : 1, height > 0 ? height : 1));
  if (dc_ && bitmap_) oldBitmap_ = SelectObject(dc_.Get(), bitmap_.Get());
}

Canvas::~Canvas() {
  // The bitmap must leave the DC before either is deleted.
  if (oldBitmap_) SelectObject(dc_.Get(), oldBitmap_);
}

void Canvas::Fill(COLORREF colour) {
  RECT r{0, 0, width_, height_};
  Brush brush(CreateSolidBrush(colour));
  FillRect(Dc(), &r, brush.Get());
}

void Canvas::CopyTo(HDC target, int x, int y) const {
  BitBlt(target, x, y, width_, height_, Dc(), 0, 0, SRCCOPY);
}

Font MakeFont(const char* face, int height, int weight, DWORD clipPrecision) {
  return Font(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_TT_PRECIS, clipPrecision, PROOF_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, face));
}

void DrawFocusCue(HDC dc, UINT itemState, const RECT& rect) {
  if ((itemState & ODS_FOCUS) && !(itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &rect);
}

}  // namespace fw
