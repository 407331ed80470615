// Data exchange helpers: texts, list and combo box selections. They read and
// write the controls directly; the controls are the only copy of the state.
#pragma once

#include <windows.h>

#include <string>

namespace fw {

// The window's text; `maxChars` cuts it (the programs read 254 characters).
std::string WindowText(HWND hwnd, int maxChars = 0x7FFFFFFF);

// List boxes.
int ListCount(HWND list);
int ListCurSel(HWND list);
void ListSetCurSel(HWND list, int index);
bool ListIsSelected(HWND list, int index);  // multiple-selection lists
void ListSetSelected(HWND list, int index, bool selected);
int ListAddString(HWND list, const std::string& text);
std::string ListText(HWND list, int index);

// Combo boxes.
int ComboCount(HWND combo);
int ComboCurSel(HWND combo);
void ComboSetCurSel(HWND combo, int index);
int ComboAddString(HWND combo, const std::string& text);
std::string ComboText(HWND combo, int index);

// Sends `code` from control `id` to its parent as WM_COMMAND, as the control
// does when the user changes it (tests and programmatic selections).
void NotifyParent(HWND control, int code);

}  // namespace fw
