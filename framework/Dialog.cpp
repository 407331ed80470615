#include "framework/Dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/Ddx.h"

namespace fw {
namespace {

// Messages whose dialog-procedure value is the result itself rather than a
// handled flag with the result in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT msg) {
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_COMPAREITEM ||
         msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON ||
         msg == WM_INITDIALOG;
}

// Centres a modal dialog over its owner, kept inside the owner's monitor.
void CentreOverOwner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner || !IsWindowVisible(owner)) return;
  RECT d, o;
  GetWindowRect(dialog, &d);
  GetWindowRect(owner, &o);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& work = monitor.rcWork;
  int w = d.right - d.left, h = d.bottom - d.top;
  int x = std::max<int>(work.left, std::min<int>(o.left + (o.right - o.left - w) / 2, work.right - w));
  int y = std::max<int>(work.top, std::min<int>(o.top + (o.bottom - o.top - h) / 2, work.bottom - h));
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A child dialog's template (a page) may name a caption: the resource
// compiler then adds WS_CAPTION, which would draw a title bar inside the
// parent. Like a property sheet, the page keeps the caption as its window
// text and loses the bar. Answers a copy of the template with the style
// fixed, or nothing for any other template.
std::vector<DWORD> ChildTemplateCopy(HMODULE module, UINT templateId) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = found ? SizeofResource(module, found) : 0;
  if (!bytes || size < sizeof(DLGTEMPLATE) + 12) return {};
  std::vector<DWORD> copy(size / sizeof(DWORD) + 1);
  std::memcpy(copy.data(), bytes, size);
  // DLGTEMPLATEEX starts with version 1 and 0xFFFF; its style is at byte 12.
  const auto* words = reinterpret_cast<const WORD*>(copy.data());
  DWORD& style = words[0] == 1 && words[1] == 0xFFFF ? copy[3] : copy[0];
  if (!(style & WS_CHILD) || (style & WS_CAPTION) != WS_CAPTION) return {};
  style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  return copy;
}

}  // namespace

Dialog::Dialog(UINT templateId) : templateId_(templateId) {}

Dialog::~Dialog() {
  // A window that outlives its object would call into freed memory.
  if (hwnd_) {
    SetWindowLongPtrA(hwnd_, DWLP_USER, 0);
    DestroyWindow(hwnd_);
  }
}

INT_PTR Dialog::RunModal(HWND owner) {
  modal_ = true;
  result_ = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner,
                            &Dialog::Proc, reinterpret_cast<LPARAM>(this));
  modal_ = false;
  return result_;
}

HWND Dialog::Create(HWND parent) {
  modal_ = false;
  HMODULE module = GetModuleHandleA(nullptr);
  std::vector<DWORD> copy = ChildTemplateCopy(module, templateId_);
  if (copy.empty())
    return CreateDialogParamA(module, MAKEINTRESOURCEA(templateId_), parent, &Dialog::Proc,
                              reinterpret_cast<LPARAM>(this));
  return CreateDialogIndirectParamA(module, reinterpret_cast<const DLGTEMPLATE*>(copy.data()), parent,
                                    &Dialog::Proc, reinterpret_cast<LPARAM>(this));
}

void Dialog::End(INT_PTR result) {
  result_ = result;
  if (!hwnd_) return;
  if (modal_)
    EndDialog(hwnd_, result);
  else
    DestroyWindow(hwnd_);
}

std::string Dialog::ItemText(int id) const { return WindowText(Item(id)); }
void Dialog::SetItemText(int id, const std::string& text) const { SetWindowTextA(Item(id), text.c_str()); }
bool Dialog::IsChecked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }
void Dialog::SetChecked(int id, bool checked) const {
  CheckDlgButton(hwnd_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<Dialog*>(l);
    SetWindowLongPtrA(hwnd, DWLP_USER, l);
    self->hwnd_ = hwnd;
    self->alive_ = std::make_shared<int>(0);
  }
  auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;
  INT_PTR r = self->Handle(msg, w, l);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    self->alive_.reset();
  }
  return r;
}

INT_PTR Dialog::Handle(UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_INITDIALOG) {
    if (modal_) CentreOverOwner(hwnd_);
    try {
      return OnInitDialog() ? TRUE : FALSE;
    } catch (...) {
      return TRUE;
    }
  }
  if (msg == WM_DESTROY) OnDestroy();
  if (auto r = Dispatch(msg, w, l)) {
    if (ReturnsResultDirectly(msg)) return static_cast<INT_PTR>(*r);
    SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, *r);
    return TRUE;
  }
  if (msg == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
    if (LOWORD(w) == IDOK) {
      OnOK();
      return TRUE;
    }
    if (LOWORD(w) == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace fw
