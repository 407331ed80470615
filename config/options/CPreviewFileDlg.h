// The bitmap file dialog: the system's Explorer-style open dialog extended
// with template 201, a "Preview" box and a preview area at the right of the
// standard controls. The preview follows the selection, is cleared when the
// folder changes, and the box switches it off and on. Made for one choice.
#pragma once

#include <windows.h>

#include <string>

#include "config/options/CDibPreview.h"
#include "framework/MessageMap.h"

class CPreviewFileDlg : public fw::MessageMap {
 public:
  // `initialName` fills the name box (it may be a full path); the dialog
  // opens in `initialFolder` when that is not empty.
  CPreviewFileDlg(std::string initialName, std::string initialFolder, HWND parent);

  // Runs the dialog modally; answers the chosen file's full path, or empty
  // text when the user cancels.
  std::string Run();

  // While the dialog runs: the extension's window (child of the system
  // dialog), the preview and its state.
  HWND Hwnd() const { return hwnd_; }
  bool PreviewOn() const { return previewOn_; }
  const CDibPreview& Preview() const { return preview_; }

 private:
  static UINT_PTR CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  void OnInitDialog();
  std::optional<LRESULT> OnNotify(WPARAM, LPARAM l);
  void OnFileNameChange();
  void OnFolderChange();
  void OnPreviewClicked();
  std::optional<LRESULT> OnQueryNewPalette(WPARAM, LPARAM);
  std::optional<LRESULT> OnPaletteChanged(WPARAM w, LPARAM);
  // The path the system dialog has selected now; empty when none.
  std::string SelectedPath() const;

  std::string initialName_;
  std::string initialFolder_;
  HWND parent_;
  HWND hwnd_ = nullptr;
  bool previewOn_ = true;
  CDibPreview preview_;
};
