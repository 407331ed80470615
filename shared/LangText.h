// Localised texts from the language file "mwlang.ini" (a profile file in the
// Windows directory), with the built-in English text as fallback. Results
// are at most 254 characters and each is a string of its own.
//
// An entry that is present but empty: the configurator shows it empty; the
// user details form keeps its built-in text (CurrentProgram() decides).
#pragma once

#include <windows.h>

#include <string>

std::string LangText(const std::string& section, const std::string& key, const std::string& builtIn);
// Replaces `window`'s text by the entry; its current text is the built-in one.
void LangWindowText(const std::string& section, const std::string& key, HWND window);
