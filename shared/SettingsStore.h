// The settings store: values addressed like a profile file (file, section,
// key) that live in the registry under
//   SOFTWARE\Orrisoft\Mantlework\<file>\<section>, value <key>, REG_SZ
// where the skinning engine reads them too. Names match without regard to
// case, as the registry does. Reading never fails: a missing or empty value,
// or one that does not fit `bufferSize` bytes with its terminator, reads as
// the default. A read creates the key when it is missing.
//
// The configurator reads and writes per user (HKEY_CURRENT_USER) and reads a
// few values machine-wide; the user details form does everything
// machine-wide (HKEY_LOCAL_MACHINE). CurrentProgram() selects which.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kTextBufferSize = 255;  // 254 characters and the terminator

std::string ProfileGetString(const std::string& section, const std::string& key,
                             const std::string& defaultText, const std::string& file,
                             std::size_t bufferSize = kTextBufferSize);
std::string ProfileGetMachineString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, const std::string& file,
                                    std::size_t bufferSize = kTextBufferSize);
int ProfileGetInt(const std::string& section, const std::string& key, int defaultValue,
                  const std::string& file);
void ProfileSetString(const std::string& section, const std::string& key,
                      const std::string& value, const std::string& file);
// "MW5.ini" / "Installed" / "Path": the install directory, no trailing backslash.
std::string GetInstallDir();
