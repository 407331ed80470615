// An off-screen picture: a memory DC with a bitmap compatible with a target.
// Everything is composed here and copied to the target in one step, so
// owner-drawn items never flicker.
#pragma once

#include "framework/Handles.h"

namespace fw {

class Canvas {
 public:
  // A canvas of width x height compatible with `target` (a screen DC when
  // target is null).
  Canvas(HDC target, int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  HDC Dc() const { return dc_.Get(); }
  HBITMAP Bitmap() const { return bitmap_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  explicit operator bool() const { return dc_ && bitmap_; }

  void Fill(COLORREF colour);
  // Copies the whole canvas to `target` at (x, y).
  void CopyTo(HDC target, int x, int y) const;

 private:
  MemoryDc dc_;
  fw::Bitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
  int width_;
  int height_;
};

// Creates a GDI font with the properties the programs use everywhere (ANSI
// character set, TrueType output precision, proof quality).
Font MakeFont(const char* face, int height, int weight, DWORD clipPrecision);

// The dotted focus cue of an owner-drawn item, inside `rect`, when the item
// has the keyboard focus and its window shows focus cues (Windows hides
// them until the keyboard is used). Draw it last: it inverts what is there.
void DrawFocusCue(HDC dc, UINT itemState, const RECT& rect);

}  // namespace fw
