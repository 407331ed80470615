#include "tests/support/RegistrySandbox.h"

#include <vector>

namespace testing_support {

RegistrySandbox::RegistrySandbox() {
  DeleteTree(HKEY_CURRENT_USER, "SOFTWARE\\Orrisoft");
  DeleteTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orrisoft");
}

RegistrySandbox::~RegistrySandbox() {
  DeleteTree(HKEY_CURRENT_USER, "SOFTWARE\\Orrisoft");
  DeleteTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orrisoft");
}

bool KeyExists(HKEY root, const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<std::string> ReadValue(HKEY root, const std::string& path, const std::string& name) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  std::vector<char> buf(65536);
  DWORD size = static_cast<DWORD>(buf.size()), type = 0;
  LONG rc = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return std::string(buf.data());
}

void WriteValue(HKEY root, const std::string& path, const std::string& name, const std::string& value) {
  HKEY key;
  RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
}

void DeleteTree(HKEY root, const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  char name[512];
  for (;;) {
    DWORD len = sizeof name;
    if (RegEnumKeyExA(key, 0, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    DeleteTree(key, name);
  }
  RegCloseKey(key);
  RegDeleteKeyA(root, path.c_str());
}

std::string SettingsKey(const std::string& file, const std::string& section) {
  return "SOFTWARE\\Orrisoft\\Mantlework\\" + file + "\\" + section;
}

}  // namespace testing_support
