#include "config/options/StartupRun.h"

#include <windows.h>

#include <optional>
#include <string>

#include "framework/Handles.h"
#include "framework/Registry.h"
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

}  // namespace

bool StartsAtLogonNow() {
  fw::RegKey key = OpenRunKey();
  // A value longer than the usual text buffer holds reads as missing.
  return key && logic::StartsAtLogon(fw::QueryRegText(key.Get(), kRunValue, kTextBufferSize - 1));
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
