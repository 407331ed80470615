#include "config/skins/SkinProfile.h"

#include <windows.h>

#include <vector>

#include "framework/Handles.h"
#include "logic/ini/ProfileText.h"
#include "logic/skins/SkinPaths.h"

namespace {

constexpr DWORD kLargestParsedFile = 1 << 20;
// The code page whose letters our reader folds exactly as the platform does.
constexpr UINT kWesternCodePage = 1252;

enum class ReadResult { Read, Missing, TooLarge };

ReadResult ReadSmallFile(const std::string& path, std::string* bytes) {
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return ReadResult::Missing;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) return ReadResult::Missing;
  if (size.QuadPart > kLargestParsedFile) return ReadResult::TooLarge;
  bytes->resize(static_cast<std::size_t>(size.QuadPart));
  DWORD got = 0;
  if (!bytes->empty() && !ReadFile(file.Get(), bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr))
    return ReadResult::Missing;
  bytes->resize(got);
  return ReadResult::Read;
}

}  // namespace

std::unique_ptr<logic::ProfileSource> OpenSkinProfile(const std::string& path) {
  // Never handed to the platform: it would cut the path to its limit.
  if (!logic::FitsPathLimit(path)) return std::make_unique<logic::ProfileText>();
  if (GetACP() != kWesternCodePage) return std::make_unique<PlatformProfile>(path);
  std::string bytes;
  switch (ReadSmallFile(path, &bytes)) {
    case ReadResult::Missing: return std::make_unique<logic::ProfileText>();
    case ReadResult::TooLarge: return std::make_unique<PlatformProfile>(path);
    case ReadResult::Read: break;
  }
  if (logic::ProfileText::HasByteOrderMark(bytes)) return std::make_unique<PlatformProfile>(path);
  return std::make_unique<logic::ProfileText>(bytes);
}

std::string PlatformProfile::GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                                       std::size_t bufferSize) const {
  if (bufferSize == 0) return {};
  std::vector<char> buffer(bufferSize, '\0');
  DWORD n = GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                     std::string(defaultText).c_str(), buffer.data(),
                                     static_cast<DWORD>(bufferSize), path_.c_str());
  return std::string(buffer.data(), n);
}

int PlatformProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  return static_cast<int>(
      GetPrivateProfileIntA(std::string(section).c_str(), std::string(key).c_str(), defaultValue, path_.c_str()));
}
