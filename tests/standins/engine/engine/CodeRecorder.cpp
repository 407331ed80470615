#include "CodeRecorder.h"

#include <optional>

namespace engine {
namespace {

constexpr char kSettingsRoot[] = "SOFTWARE\\Orrisoft\\Mantlework\\MW5.ini\\";
constexpr char kMainSection[] = "MWZudoDA";

// Reads the value without creating anything: the engine only looks.
std::optional<std::string> ReadSetting(const std::string& section, const std::string& key) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, (kSettingsRoot + section).c_str(), 0, KEY_QUERY_VALUE, &raw) !=
      ERROR_SUCCESS)
    return std::nullopt;
  fw::RegKey handle(raw);
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(raw, key.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return std::nullopt;
  std::string value(size + 1, '\0');
  if (RegQueryValueExA(raw, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value[0]), &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  value.resize(value.find('\0'));
  return value;
}

// Keeps each entry on its line and its fields apart.
std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return text;
}

}  // namespace

CodeRecorder::CodeRecorder(const std::wstring& logPath, std::vector<std::string> snapshotKeys)
    : snapshotKeys_(std::move(snapshotKeys)) {
  if (logPath.empty()) return;
  // Unbuffered writes: each line is in the file the moment Record returns.
  log_.Reset(CreateFileW(logPath.c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

void CodeRecorder::Record(WPARAM code) {
  if (!log_) return;
  const std::string line = std::to_string(static_cast<unsigned long long>(code)) + Snapshot() + "\r\n";
  DWORD written = 0;
  WriteFile(log_.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string CodeRecorder::Snapshot() const {
  std::string fields;
  for (const std::string& name : snapshotKeys_) {
    const auto slash = name.find('/');
    const std::string section = slash == std::string::npos ? kMainSection : name.substr(0, slash);
    const std::string key = slash == std::string::npos ? name : name.substr(slash + 1);
    fields += '\t' + name;
    if (const auto value = ReadSetting(section, key)) fields += '=' + Printable(*value);
  }
  return fields;
}

}  // namespace engine
