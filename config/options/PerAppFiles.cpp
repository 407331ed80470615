#include "config/options/PerAppFiles.h"

#include <windows.h>

#include "framework/Handles.h"
#include "shared/SettingsStore.h"

namespace {

// Far beyond any list of applications; a larger file is not read.
constexpr LONGLONG kLargestListFile = 16LL << 20;

const char* FileName(logic::PerAppKind kind) {
  switch (kind) {
    case logic::PerAppKind::Preset:
      return "mwdbg.ini";
    case logic::PerAppKind::UserExclusion:
      return "mwudbg.ini";
    case logic::PerAppKind::Setting:
      break;
  }
  return "mwperapp.ini";
}

}  // namespace

std::string PerAppFilePath(logic::PerAppKind kind) { return GetInstallDir() + "\\" + FileName(kind); }

std::string ReadPerAppFile(logic::PerAppKind kind, bool create) {
  const std::string path = PerAppFilePath(kind);
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > kLargestListFile) return {};
  std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  if (!ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &got, nullptr)) return {};
  text.resize(got);
  return text;
}

void RemovePerAppSection(logic::PerAppKind kind, const std::string& name) {
  WritePrivateProfileStringA(name.c_str(), nullptr, nullptr, PerAppFilePath(kind).c_str());
}
