#include "config/options/CPreviewFileDlg.h"

#include <commdlg.h>

#include <vector>

#include "config/resources/BackgroundsIds.h"
#include "shared/LangText.h"

CPreviewFileDlg::CPreviewFileDlg(std::string initialName, std::string initialFolder, HWND parent)
    : initialName_(std::move(initialName)), initialFolder_(std::move(initialFolder)), parent_(parent) {
  OnMessage(WM_NOTIFY, &CPreviewFileDlg::OnNotify);
  OnClick(IDC_BITMAP_PREVIEW_SWITCH, &CPreviewFileDlg::OnPreviewClicked);
  OnMessage(WM_QUERYNEWPALETTE, &CPreviewFileDlg::OnQueryNewPalette);
  OnMessage(WM_SETFOCUS, [this](WPARAM, LPARAM) -> std::optional<LRESULT> {
    preview_.RealizePalette(false);
    return std::nullopt;
  });
  OnMessage(WM_PALETTECHANGED, &CPreviewFileDlg::OnPaletteChanged);
}

std::string CPreviewFileDlg::Run() {
  static const char kFilter[] = "Bitmap Images (*.BMP)\0*.BMP\0";
  const std::string title = LangText("BMPPreviewDlg", "Title", "Select Bitmap Image...");
  std::vector<char> file(32768, '\0');
  initialName_.copy(file.data(), file.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = parent_;
  ofn.hInstance = GetModuleHandleA(nullptr);
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = initialFolder_.empty() ? nullptr : initialFolder_.c_str();
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = "BMP";
  ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
  ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_BITMAP_PREVIEW);
  ofn.lpfnHook = &CPreviewFileDlg::HookProc;
  ofn.lCustData = reinterpret_cast<LPARAM>(this);
  const bool chosen = GetOpenFileNameA(&ofn) != FALSE;
  hwnd_ = nullptr;
  return chosen ? std::string(file.data()) : std::string();
}

UINT_PTR CALLBACK CPreviewFileDlg::HookProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CPreviewFileDlg*>(reinterpret_cast<const OPENFILENAMEA*>(l)->lCustData);
    SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
    self->OnInitDialog();
    return TRUE;
  }
  auto* self = reinterpret_cast<CPreviewFileDlg*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    return FALSE;
  }
  const std::optional<LRESULT> r = self->Dispatch(msg, w, l);
  if (!r) return FALSE;
  SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, *r);
  return TRUE;
}

void CPreviewFileDlg::OnInitDialog() {
  preview_.SubclassWindow(GetDlgItem(hwnd_, IDC_BITMAP_PREVIEW_PICTURE));
  previewOn_ = true;
  CheckDlgButton(hwnd_, IDC_BITMAP_PREVIEW_SWITCH, BST_CHECKED);
  LangWindowText("BMPPreviewDlg", "Preview", GetDlgItem(hwnd_, IDC_BITMAP_PREVIEW_SWITCH));
}

std::optional<LRESULT> CPreviewFileDlg::OnNotify(WPARAM, LPARAM l) {
  switch (reinterpret_cast<const NMHDR*>(l)->code) {
    case CDN_SELCHANGE:
      OnFileNameChange();
      break;
    case CDN_FOLDERCHANGE:
      OnFolderChange();
      break;
    default:
      return std::nullopt;
  }
  return 0;
}

void CPreviewFileDlg::OnFileNameChange() {
  if (previewOn_) preview_.Load(SelectedPath());
}

void CPreviewFileDlg::OnFolderChange() { preview_.Clear(); }

void CPreviewFileDlg::OnPreviewClicked() {
  previewOn_ = !previewOn_;
  if (previewOn_)
    preview_.Load(SelectedPath());
  else
    preview_.Clear();
}

std::optional<LRESULT> CPreviewFileDlg::OnQueryNewPalette(WPARAM, LPARAM) {
  return preview_.RealizePalette(false) ? TRUE : FALSE;
}

std::optional<LRESULT> CPreviewFileDlg::OnPaletteChanged(WPARAM w, LPARAM) {
  // Another window's palette took the foreground: ours follows in the background.
  if (reinterpret_cast<HWND>(w) != preview_.Hwnd()) preview_.RealizePalette(true);
  return std::nullopt;
}

std::string CPreviewFileDlg::SelectedPath() const {
  HWND system = GetParent(hwnd_);
  std::vector<char> path(MAX_PATH + 1, '\0');
  for (;;) {
    const LRESULT need =
        SendMessageA(system, CDM_GETFILEPATH, static_cast<WPARAM>(path.size()), reinterpret_cast<LPARAM>(path.data()));
    if (need <= 0) return {};
    if (static_cast<std::size_t>(need) <= path.size()) return std::string(path.data());
    path.assign(static_cast<std::size_t>(need), '\0');
  }
}
