// Test helpers for the registry: every test starts from a store without
// any Mantlework values, per user and machine-wide.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace testing_support {

// Deletes HKCU and HKLM "SOFTWARE\Orrisoft" on construction and destruction.
class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
};

bool KeyExists(HKEY root, const std::string& path);
// The REG_SZ value, or nothing when it is missing.
std::optional<std::string> ReadValue(HKEY root, const std::string& path, const std::string& name);
void WriteValue(HKEY root, const std::string& path, const std::string& name, const std::string& value);
void DeleteTree(HKEY root, const std::string& path);

// Path of a Mantlework settings section: SOFTWARE\Orrisoft\Mantlework\file\section.
std::string SettingsKey(const std::string& file, const std::string& section);

}  // namespace testing_support
