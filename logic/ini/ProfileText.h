// A profile (INI) file parsed once from its bytes, answering every query the
// way the platform's GetPrivateProfileStringA / GetPrivateProfileIntA answer
// it for the same file, so that a skin's description is read from disk once
// instead of once per key. The rules, each of them checked against the
// platform by a differential test:
//   - a line ends at CR or LF; blanks (tab, LF, VT, FF, CR, ^Z, space) around
//     a line, a section name, a key name and a value are ignored;
//   - "[name]" starts a section: the name runs to the LAST ']' of the line;
//     a line starting with '[' without any ']' is an ordinary line;
//   - lines before the first section belong to a section with an empty name;
//   - a key line is "name=value" (first '='); a line without '=' is a key
//     without a value, which reads as missing; comments (";...") are such
//     lines and never match a real key;
//   - names match without regard to ASCII case, and a NUL ends a name or a
//     value as it ends a C string;
//   - only the FIRST section of a given name is searched, and in it the
//     first key of the name wins;
//   - a value enclosed in matching single or double quotes loses them;
//   - a number is read as the platform reads it: leading blanks, a sign,
//     "0x", "0o" or "0b" prefixes, digits up to the first other character,
//     wrapping in 32 bits, from at most 29 characters.
// Files with a byte-order mark are not for this reader (HasByteOrderMark):
// the platform decodes them as Unicode, so callers ask the platform instead.
// The bytes are taken as characters of a single-byte code page whose
// non-ASCII letters never fold to ASCII ones (the Western code page 1252).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/ini/ProfileSource.h"

namespace logic {

class ProfileText final : public ProfileSource {
 public:
  // An empty profile: every query answers its default (a missing file).
  ProfileText() = default;
  explicit ProfileText(std::string_view bytes);

  static bool HasByteOrderMark(std::string_view bytes);

  std::string GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                        std::size_t bufferSize = kProfileBufferSize) const override;
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const override;

 private:
  struct Key {
    std::string name;
    std::optional<std::string> value;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;
  };

  // The key's value, or null when the key is missing or has no '='.
  const std::string* FindValue(std::string_view section, std::string_view key) const;
  void AddLine(std::string_view line);

  std::vector<Section> sections_;
};

// The platform's conversion of a profile value to a number (see above).
int ProfileNumber(std::string_view text);

}  // namespace logic
