// Opening a skin's profile files (.uis descriptions and .SSD style files).
#pragma once

#include <memory>
#include <string>

#include "logic/ini/ProfileSource.h"

// The file is read once and answered by our own reader (logic/ini), which
// gives exactly the platform's answers for files in the Western code page
// without a byte-order mark. Anything else (another code page, a Unicode
// file, a file of more than a megabyte) is answered by the platform's own
// profile functions, key by key. A file that cannot be opened, or whose
// path is longer than the platform's limit, answers every default.
std::unique_ptr<logic::ProfileSource> OpenSkinProfile(const std::string& path);

// The platform's profile functions over one file (used for the cases above,
// and by the tests that compare both readers).
class PlatformProfile final : public logic::ProfileSource {
 public:
  explicit PlatformProfile(std::string path) : path_(std::move(path)) {}
  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                        std::size_t bufferSize = logic::kProfileBufferSize) const override;
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const override;

 private:
  std::string path_;
};
