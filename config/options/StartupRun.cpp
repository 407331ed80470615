#include "config/options/StartupRun.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Handles.h"
#include "logic/options/StartupCommand.h"
#include "shared/SettingsStore.h"

namespace {

const char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValue[] = "Mantlework";

fw::RegKey OpenRunKey() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return {};
  return fw::RegKey(key);
}

// The value's text when it fits the usual 255 bytes; empty otherwise.
std::string ReadRunValue(HKEY key) {
  std::vector<char> buf(kTextBufferSize, '\0');
  DWORD type = 0;
  DWORD size = static_cast<DWORD>(buf.size() - 1);
  if (RegQueryValueExA(key, kRunValue, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size) != ERROR_SUCCESS)
    return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
  return buf.data();
}

}  // namespace

bool StartsAtLogonNow() {
  fw::RegKey key = OpenRunKey();
  return key && logic::StartsAtLogon(ReadRunValue(key.Get()));
}

void SetStartAtLogon(bool start) {
  fw::RegKey key = OpenRunKey();
  if (!key) return;
  if (!start) {
    RegDeleteValueA(key.Get(), kRunValue);
    return;
  }
  const std::optional<std::string> command = logic::StartupCommandLine(GetInstallDir());
  if (!command) return;
  RegSetValueExA(key.Get(), kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(command->c_str()),
                 static_cast<DWORD>(command->size() + 1));
}
