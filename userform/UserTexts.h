// The form's localised texts: section "MWUSER" of the language file. The
// window texts' built-in forms are those of the dialog template; the
// messages' built-in forms are here, in one table.
#pragma once

#include <windows.h>

#include <string>

namespace userform {

struct MessageText {
  const char* key;
  const char* builtIn;
};

extern const MessageText kNotAll;
extern const MessageText kMustConnect;
extern const MessageText kSendFailed;       // "ERRTXT"
extern const MessageText kDisableQuestion;  // "DISMESS"
extern const MessageText kDisableTitle;     // "DISMESSTIT"
extern const MessageText kTooLong;

// The language file's entry for `text`, or its built-in form.
std::string FormText(const MessageText& text);

// Replaces the form's caption and control texts by the language file's
// non-empty entries.
void ApplyFormWindowTexts(HWND form);

}  // namespace userform
