// Conversions between the programs' byte strings and the platform's wide
// paths. Settings and dialogs speak the system code page; archive member
// names arrive as UTF-8; files are made through the wide functions so that
// every name an archive may hold is written as it is.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring WideFromCodePage(std::string_view text, UINT codePage);
std::string CodePageFromWide(std::wstring_view text, UINT codePage);
inline std::wstring WideFromAnsi(std::string_view text) { return WideFromCodePage(text, CP_ACP); }
inline std::wstring WideFromUtf8(std::string_view text) { return WideFromCodePage(text, CP_UTF8); }
inline std::string AnsiFromWide(std::wstring_view text) { return CodePageFromWide(text, CP_ACP); }
