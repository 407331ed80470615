// Helpers of the user details form's tests: its machine-wide settings, the
// language file, and finding windows on the shared desktop.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// "MW5.ini"/"MWZudoDA" values in HKEY_LOCAL_MACHINE, where MWUser keeps them.
void SetMachineSetting(const std::string& key, const std::string& value);
std::optional<std::string> MachineSetting(const std::string& key);
void DeleteMachineSetting(const std::string& key);

using LanguageEntries = std::vector<std::pair<std::string, std::string>>;

// Section "MWUSER" of "mwlang.ini" in the Windows directory, for the life of
// the object.
class LanguageFile {
 public:
  explicit LanguageFile(const LanguageEntries& entries);
  ~LanguageFile();
  LanguageFile(const LanguageFile&) = delete;
  LanguageFile& operator=(const LanguageFile&) = delete;
};
void RemoveLanguageFile();
// A whole translation of the form, for the screenshot.
LanguageEntries GermanTexts();

// The visible top-level window titled `title`, waiting up to `timeoutMs`.
HWND WaitForWindow(const std::string& title, unsigned timeoutMs);
// The texts of a window's children, one a line.
std::string ChildTexts(HWND window);
// Visible top-level windows of process `pid`.
std::vector<HWND> VisibleWindowsOf(DWORD pid);

}  // namespace testing_support
