#include "tests/userform/UserFormFixtures.h"

#include "framework/Ddx.h"
#include "tests/support/RegistrySandbox.h"

namespace testing_support {
namespace {

const char kLanguageFile[] = "mwlang.ini";

std::string LanguageFilePath() {
  char dir[MAX_PATH] = {};
  GetWindowsDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\" + kLanguageFile;
}

std::string SettingsSection() { return SettingsKey("MW5.ini", "MWZudoDA"); }

}  // namespace

void SetMachineSetting(const std::string& key, const std::string& value) {
  WriteValue(HKEY_LOCAL_MACHINE, SettingsSection(), key, value);
}

std::optional<std::string> MachineSetting(const std::string& key) {
  return ReadValue(HKEY_LOCAL_MACHINE, SettingsSection(), key);
}

void DeleteMachineSetting(const std::string& key) {
  HKEY k;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SettingsSection().c_str(), 0, KEY_SET_VALUE, &k) != ERROR_SUCCESS) return;
  RegDeleteValueA(k, key.c_str());
  RegCloseKey(k);
}

LanguageFile::LanguageFile(const LanguageEntries& entries) {
  for (const auto& [key, value] : entries)
    WritePrivateProfileStringA("MWUSER", key.c_str(), value.c_str(), kLanguageFile);
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, kLanguageFile);  // to disk now
}

LanguageFile::~LanguageFile() { RemoveLanguageFile(); }

// The profile functions cache files; the section is emptied through them
// before the file goes, so no stale copy answers later lookups.
void RemoveLanguageFile() {
  WritePrivateProfileStringA("MWUSER", nullptr, nullptr, kLanguageFile);
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, kLanguageFile);
  DeleteFileA(LanguageFilePath().c_str());
}

LanguageEntries GermanTexts() {
  return {
      {"TITLE", "Mantlework Benutzerinformationen"},
      {"MSG1", "Vielen Dank f\xFCr Ihr Interesse an Mantlework.  Die folgenden Angaben dienen statistischen "
               "Zwecken; bitte nehmen Sie sich einen Moment Zeit, sie auszuf\xFCllen"},
      {"FNAME", "Vorname:"},
      {"LNAME", "Nachname:"},
      {"EMAIL", "E-Mail:"},
      {"ZIP", "PLZ:"},
      {"COUNTRY", "Land:"},
      {"GENDER", "Anrede:"},
      {"AGE", "Alter:"},
      {"NEWS", "Ich m\xF6" "chte den Newsletter von Orrisoft erhalten"},
      {"UPD", "Ja, ich m\xF6" "chte \xFC" "ber Updates automatisch informiert werden."},
      {"BUT1", "Daten senden"},
      {"BUT2", "Sp\xE4ter fragen"},
      {"BUT3", "Datenschutzerkl\xE4rung (Web)"},
      {"DISMESSTIT", "Internetfunktionen abschalten?"},
      {"DISMESS", "M\xF6" "chten Sie die Internetfunktionen abschalten?"},
  };
}

HWND WaitForWindow(const std::string& title, unsigned timeoutMs) {
  DWORD start = GetTickCount();
  do {
    HWND w = FindWindowA(nullptr, title.c_str());
    if (w && IsWindowVisible(w)) return w;
    Sleep(20);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

std::string ChildTexts(HWND window) {
  std::string texts;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    texts += fw::WindowText(child) + "\n";
  return texts;
}

std::vector<HWND> VisibleWindowsOf(DWORD pid) {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{pid, {}};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Search*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == s->pid && IsWindowVisible(w)) s->found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace testing_support
