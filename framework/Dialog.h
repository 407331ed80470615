// Dialog base: binds a C++ object to the HWND of a dialog made from a
// template for the window's whole life (from WM_INITDIALOG to WM_NCDESTROY).
// The same class serves modal dialogs, modeless dialogs and property pages
// (child dialogs whose templates carry WS_CHILD | DS_CONTROL).
#pragma once

#include <memory>
#include <string>

#include "framework/MessageMap.h"

namespace fw {

class Dialog : public MessageMap {
 public:
  explicit Dialog(UINT templateId);
  virtual ~Dialog();

  // Runs the dialog modally, centred over its owner; answers the value
  // given to End.
  INT_PTR RunModal(HWND owner);
  // Creates the dialog without a modal loop (property pages, tests).
  HWND Create(HWND parent);
  // Ends a modal run, or destroys a modeless window; Result() keeps `result`.
  void End(INT_PTR result);

  HWND Hwnd() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  UINT TemplateId() const { return templateId_; }
  INT_PTR Result() const { return result_; }
  // Expires when the window is destroyed; workers hand it to PostToUi.
  std::weak_ptr<void> Lifetime() const { return alive_; }

  // Texts and checks of controls (dialog data exchange).
  std::string ItemText(int id) const;
  void SetItemText(int id, const std::string& text) const;
  bool IsChecked(int id) const;
  void SetChecked(int id, bool checked) const;

 protected:
  // WM_INITDIALOG; true lets the dialog manager set the initial focus.
  virtual bool OnInitDialog() { return true; }
  // IDOK and IDCANCEL when the table lists no handler for them.
  virtual void OnOK() { End(IDOK); }
  virtual void OnCancel() { End(IDCANCEL); }
  // Last message the object sees; the window is still valid.
  virtual void OnDestroy() {}

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
  INT_PTR Handle(UINT msg, WPARAM w, LPARAM l);

  UINT templateId_;
  HWND hwnd_ = nullptr;
  bool modal_ = false;
  INT_PTR result_ = 0;
  std::shared_ptr<int> alive_;
};

}  // namespace fw
