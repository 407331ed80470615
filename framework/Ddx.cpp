#include "framework/Ddx.h"

#include <vector>

namespace fw {

std::string WindowText(HWND hwnd, int maxChars) {
  int len = GetWindowTextLengthA(hwnd);
  if (len <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(len) + 2);
  int got = GetWindowTextA(hwnd, buf.data(), static_cast<int>(buf.size()));
  std::string text(buf.data(), got > 0 ? got : 0);
  if (static_cast<int>(text.size()) > maxChars) text.resize(maxChars);
  return text;
}

int ListCount(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }
int ListCurSel(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }
void ListSetCurSel(HWND list, int index) { SendMessageA(list, LB_SETCURSEL, index, 0); }
bool ListIsSelected(HWND list, int index) { return SendMessageA(list, LB_GETSEL, index, 0) > 0; }
void ListSetSelected(HWND list, int index, bool selected) {
  SendMessageA(list, LB_SETSEL, selected ? TRUE : FALSE, index);
}
int ListAddString(HWND list, const std::string& text) {
  return static_cast<int>(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
namespace {

// The text of item `index` of a list or a combo box, by their length and
// text messages (both answer a negative value for a bad index).
std::string ItemText(HWND control, UINT lengthMsg, UINT textMsg, int index) {
  LRESULT len = SendMessageA(control, lengthMsg, index, 0);
  if (len <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(len) + 1);
  SendMessageA(control, textMsg, index, reinterpret_cast<LPARAM>(buf.data()));
  return buf.data();
}

}  // namespace

std::string ListText(HWND list, int index) { return ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index); }

int ComboCount(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0)); }
int ComboCurSel(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }
void ComboSetCurSel(HWND combo, int index) { SendMessageA(combo, CB_SETCURSEL, index, 0); }
int ComboAddString(HWND combo, const std::string& text) {
  return static_cast<int>(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
std::string ComboText(HWND combo, int index) { return ItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }

void NotifyParent(HWND control, int code) {
  int id = GetDlgCtrlID(control);
  SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

}  // namespace fw
