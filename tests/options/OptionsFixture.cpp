#include "tests/options/OptionsFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/shell/AppGlobals.h"
#include "framework/Ddx.h"
#include "framework/UiThread.h"
#include "tests/support/ModalWindows.h"

namespace options_test {
namespace {

const char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValue[] = "Mantlework";
// A value no test stores: tells "missing" from "stored".
const char kMissing[] = "\x01missing";

std::string WindowsFile(const char* name) {
  char dir[MAX_PATH] = {};
  GetWindowsDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\" + name;
}

}  // namespace

std::optional<std::string> Stored(const SettingName& name) {
  if (name.place == Place::Registry)
    return testing_support::ReadValue(HKEY_CURRENT_USER, testing_support::SettingsKey(name.file, name.section),
                                      name.key);
  char value[256] = {};
  GetPrivateProfileStringA(name.section, name.key, kMissing, value, sizeof value, name.file);
  if (std::string(value) == kMissing) return std::nullopt;
  return std::string(value);
}

void Put(const SettingName& name, const std::string& value) {
  if (name.place == Place::Registry)
    testing_support::WriteValue(HKEY_CURRENT_USER, testing_support::SettingsKey(name.file, name.section), name.key,
                                value);
  else
    WritePrivateProfileStringA(name.section, name.key, value.c_str(), name.file);
}

std::vector<std::string> RegistryValueNames(const char* file, const char* section) {
  std::vector<std::string> names;
  HKEY key = nullptr;
  const std::string path = testing_support::SettingsKey(file, section);
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD size = sizeof name;
    if (RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, size);
  }
  RegCloseKey(key);
  std::sort(names.begin(), names.end());
  return names;
}

std::string WindowsFileText(const char* name) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, name);  // the platform's cache to disk
  std::ifstream in(WindowsFile(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> StoredRunValue() {
  return testing_support::ReadValue(HKEY_CURRENT_USER, kRunKey, kRunValue);
}

void StoreRunValue(const std::string& value) {
  testing_support::WriteValue(HKEY_CURRENT_USER, kRunKey, kRunValue, value);
}

OptionsTest::OptionsTest() {
  ClearOutsideState();
  host_ = std::make_unique<testing_support::HostWindow>();
}

OptionsTest::~OptionsTest() {
  host_.reset();
  ClearOutsideState();
}

void OptionsTest::ClearOutsideState() {
  for (const char* file : {"mw.ini", "mw5.ini"}) {
    // Drop the platform's cached copy before the file goes.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
    DeleteFileA(WindowsFile(file).c_str());
  }
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, kRunValue);
    RegCloseKey(key);
  }
}

void ForgetOptionPages() {
  g_settingsPage = nullptr;
  g_systemPage = nullptr;
}

void ClickRow(HWND list, int row) {
  RECT r{}, client{};
  GetClientRect(list, &client);
  SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  if (r.top < client.top || r.bottom > client.bottom) {
    // Scrolled into view first, as the user does.
    SendMessageA(list, LB_SETTOPINDEX, row, 0);
    SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  }
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(list, WM_LBUTTONUP, 0, at);
}

void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

std::vector<int> TickedRows(HWND list) {
  std::vector<int> rows;
  for (int i = 0; i < fw::ListCount(list); ++i)
    if (fw::ListIsSelected(list, i)) rows.push_back(i);
  return rows;
}

}  // namespace options_test
