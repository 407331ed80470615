#include "shared/SettingsStore.h"

#include <windows.h>


#include "framework/Handles.h"
#include "framework/Registry.h"
#include "logic/text/Numbers.h"
#include "shared/ProgramVariant.h"

namespace {

const char kRoot[] = "SOFTWARE\\Orrisoft\\Mantlework\\";

struct Hive {
  HKEY root;
  std::size_t maxPath;  // longest key path the store accepts
};

Hive PerUserHive() {
  // The user details form keeps everything machine-wide.
  if (CurrentProgram() == Program::UserForm) return {HKEY_LOCAL_MACHINE, 255};
  return {HKEY_CURRENT_USER, 255};
}
Hive MachineHive() {
  return {HKEY_LOCAL_MACHINE, CurrentProgram() == Program::UserForm ? 255u : 1027u};
}

fw::RegKey OpenSection(const Hive& hive, const std::string& file, const std::string& section) {
  std::string path = kRoot + file + "\\" + section;
  if (path.size() > hive.maxPath) return {};
  HKEY key = nullptr;
  if (RegCreateKeyExA(hive.root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return {};
  return fw::RegKey(key);
}

std::string GetFrom(const Hive& hive, const std::string& section, const std::string& key,
                    const std::string& defaultText, const std::string& file, std::size_t bufferSize) {
  fw::RegKey k = OpenSection(hive, file, section);
  std::string value = k ? fw::QueryRegText(k.Get(), key.c_str(), bufferSize) : std::string();
  if (value.empty()) value = defaultText;
  return value;
}

}  // namespace

std::string ProfileGetString(const std::string& section, const std::string& key,
                             const std::string& defaultText, const std::string& file,
                             std::size_t bufferSize) {
  return GetFrom(PerUserHive(), section, key, defaultText, file, bufferSize);
}

std::string ProfileGetMachineString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, const std::string& file,
                                    std::size_t bufferSize) {
  return GetFrom(MachineHive(), section, key, defaultText, file, bufferSize);
}

int ProfileGetInt(const std::string& section, const std::string& key, int defaultValue,
                  const std::string& file) {
  return logic::LeadingInt(ProfileGetString(section, key, std::to_string(defaultValue), file));
}

void ProfileSetString(const std::string& section, const std::string& key,
                      const std::string& value, const std::string& file) {
  fw::RegKey k = OpenSection(PerUserHive(), file, section);
  if (!k) return;
  RegSetValueExA(k.Get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

std::string GetInstallDir() { return ProfileGetString("Installed", "Path", "", "MW5.ini"); }
