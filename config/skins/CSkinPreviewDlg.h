// The skin preview (dialog 157): the engine's library draws an inactive
// window behind an active one, composed off screen and shown in control
// 1034. The library is used only when the engine has already put it into
// this process; the preview never loads it.
#pragma once

#include <optional>
#include <string>

#include "framework/Dialog.h"
#include "framework/Handles.h"

class CSkinPreviewDlg : public fw::Dialog {
 public:
  explicit CSkinPreviewDlg(std::string skinFile);
  ~CSkinPreviewDlg() override;

  const std::string& SkinFile() const { return m_skinFile; }
  // Whether this dialog found the engine's library and loaded the skin.
  bool IsBound() const { return m_library.bound; }
  COLORREF BackgroundColour() const { return m_background; }
  HBRUSH ControlBrush() const { return m_controlBrush.Get(); }

  // Draws the picture into `dc` as control 1034 shows it in `item`.
  void DrawPicture(HDC dc, const RECT& item) const;

 protected:
  bool OnInitDialog() override;
  void OnDestroy() override;

 private:
  // The engine library's entry points (Windows calling convention).
  using LoadUisFileFn = int(WINAPI*)(char* uisPath);
  using DrawWindowFrameFn = int(WINAPI*)(HWND window, int flags, int style, int state, int parts, RECT frame,
                                         HDC dc);
  using DestroyBitmapsFn = void(WINAPI*)();
  struct EngineLibrary {
    LoadUisFileFn loadUisFile = nullptr;
    DrawWindowFrameFn drawWindowFrame = nullptr;
    DestroyBitmapsFn destroyBitmaps = nullptr;
    bool bound = false;
  };
  // The entry points of the library loaded in this process, or nothing when
  // it is absent or lacks one of them.
  static std::optional<EngineLibrary> FindEngineLibrary();

  void LoadSkin();
  // Releases what this dialog bound and made, once.
  void Release();
  void OnDrawPicture(const DRAWITEMSTRUCT& item);
  std::optional<LRESULT> OnCtlColorStatic(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnSysCommand(WPARAM w, LPARAM l);
  std::optional<LRESULT> OnRepaintRequest(WPARAM w, LPARAM l);

  std::string m_skinFile;
  EngineLibrary m_library;
  fw::Brush m_controlBrush;
  COLORREF m_background = 0;
};
