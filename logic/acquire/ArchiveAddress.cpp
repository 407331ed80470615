#include "logic/acquire/ArchiveAddress.h"

#include "logic/text/Ascii.h"
#include "logic/text/DeviceName.h"

namespace logic {
namespace {

bool HasArchiveExtension(std::string_view name) {
  if (name.size() <= 4) return false;  // an empty base name
  return EndsWithNoCase(name, ".mwa") || EndsWithNoCase(name, ".zip");
}

bool IsForbiddenCharacter(unsigned char c) {
  static const std::string_view kForbidden = "/\\:*?\"<>|";
  return c < 0x20 || c == 0x7F || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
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
