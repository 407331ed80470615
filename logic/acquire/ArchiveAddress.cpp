#include "logic/acquire/ArchiveAddress.h"

#include <cctype>

namespace logic {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool HasArchiveExtension(std::string_view name) {
  if (name.size() <= 4) return false;  // an empty base name
  std::string_view extension = name.substr(name.size() - 4);
  return EqualsNoCase(extension, ".mwa") || EqualsNoCase(extension, ".zip");
}

bool IsForbiddenCharacter(unsigned char c) {
  static const std::string_view kForbidden = "/\\:*?\"<>|";
  return c < 0x20 || c == 0x7F || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

// Windows opens the device, not a file, for these names with any extension
// and with blanks before the dot.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (EqualsNoCase(stem, device)) return true;
  if (stem.size() == 4 && (EqualsNoCase(stem.substr(0, 3), "COM") || EqualsNoCase(stem.substr(0, 3), "LPT")))
    return stem[3] >= '1' && stem[3] <= '9';
  return false;
}

}  // namespace

ArchiveAddress SplitArchiveAddress(std::string_view address) {
  ArchiveAddress parts;
  const std::size_t slash = address.find('/');
  if (slash == std::string_view::npos) {
    parts.path = std::string(address);
  } else {
    parts.host = std::string(address.substr(0, slash));
    parts.path = std::string(address.substr(slash));
  }
  const std::size_t last = parts.path.rfind('/');
  parts.fileName = last == std::string::npos ? parts.path : parts.path.substr(last + 1);
  return parts;
}

bool IsSafeArchiveName(std::string_view name) {
  if (name.empty() || name.size() > kMaxArchiveNameLength || !HasArchiveExtension(name)) return false;
  for (char c : name)
    if (IsForbiddenCharacter(static_cast<unsigned char>(c))) return false;
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
  return !IsDeviceName(name);
}

}  // namespace logic
