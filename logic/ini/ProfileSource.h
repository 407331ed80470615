// Read access to one profile (INI) file, as the platform's profile
// functions answer it. Skin descriptions (.uis) and style files (.SSD) are
// read through this interface, either from a parse of our own (ProfileText)
// or, where only the platform can answer, through the platform's functions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace logic {

// Text settings are read into 255-byte buffers: at most 254 characters.
constexpr std::size_t kProfileBufferSize = 255;

class ProfileSource {
 public:
  virtual ~ProfileSource() = default;
  // The value of `key` in `section`, or `defaultText` when the file has no
  // such key; cut to bufferSize - 1 characters.
  virtual std::string GetString(std::string_view section, std::string_view key,
                                std::string_view defaultText,
                                std::size_t bufferSize = kProfileBufferSize) const = 0;
  // The value as a number, or `defaultValue` when the key is missing or empty.
  virtual int GetInt(std::string_view section, std::string_view key, int defaultValue) const = 0;
};

}  // namespace logic
