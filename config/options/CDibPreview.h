// The file dialog's preview: a static control, subclassed, that holds one
// CDib and paints it fitted into its area on light grey, proportions kept
// and small pictures enlarged. It paints itself (also on WM_PRINTCLIENT),
// so the static's own drawing never covers the picture.
#pragma once

#include <windows.h>

#include <string>

#include "config/options/CDib.h"

class CDibPreview {
 public:
  CDibPreview() = default;
  ~CDibPreview();
  CDibPreview(const CDibPreview&) = delete;
  CDibPreview& operator=(const CDibPreview&) = delete;

  // Takes over the painting of `control`; the control must outlive nothing
  // of this object (the subclass is removed when either goes).
  void SubclassWindow(HWND control);
  HWND Hwnd() const { return hwnd_; }

  // A file that cannot be opened leaves the preview as it was (false); any
  // other file replaces the picture, with an empty one when it is not a
  // complete bitmap. Answers whether a picture was read.
  bool Load(const std::string& path);
  // Drops the picture and repaints the empty preview.
  void Clear();
  const CDib& Dib() const { return dib_; }

  // Realises the picture's palette into the control; repaints and answers
  // true when that changed any entry.
  bool RealizePalette(bool background);

  // Paints the preview as it shows within a client rectangle.
  void Paint(HDC dc, const RECT& client) const;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR self);
  void Unsubclass();
  void Repaint() const;

  HWND hwnd_ = nullptr;
  CDib dib_;
};
