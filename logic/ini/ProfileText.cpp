#include "logic/ini/ProfileText.h"

#include <algorithm>
#include <cstdint>

namespace logic {
namespace {

bool IsBlank(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 0x09 && u <= 0x0d) || u == 0x1a || u == 0x20;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// Names and values end at a NUL, as C strings do.
std::string_view UpToNul(std::string_view s) {
  auto nul = s.find('\0');
  return nul == std::string_view::npos ? s : s.substr(0, nul);
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Copies a value into a buffer of `bufferSize` characters the way the
// platform does: matching outer quotes go, the text is cut to fit. When the
// value without its opening quote is exactly bufferSize long, the platform
// cuts one character and then still drops the last one as the closing
// quote; that is kept, so both readers give the same answer.
std::string CopyEntry(std::string_view value, std::size_t bufferSize) {
  bool quoted = value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
                value.back() == value.front();
  if (quoted) value.remove_prefix(1);
  std::string out(value.substr(0, std::min(value.size(), bufferSize - 1)));
  if (quoted && bufferSize >= value.size() && !out.empty()) out.pop_back();
  return out;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// The platform reads at most this many characters of a number.
constexpr std::size_t kNumberBufferSize = 30;

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
  sections_.push_back(Section{});  // keys ahead of the first section header
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t start = pos;
    while (pos < bytes.size() && bytes[pos] != '\n' && bytes[pos] != '\r') ++pos;
    std::size_t end = pos;
    while (pos < bytes.size() && (bytes[pos] == '\n' || bytes[pos] == '\r')) ++pos;
    AddLine(bytes.substr(start, end - start));
  }
}

void ProfileText::AddLine(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return;
  if (line.front() == '[') {
    auto close = line.rfind(']');
    if (close != std::string_view::npos && close > 0) {
      sections_.push_back(Section{std::string(UpToNul(Trim(line.substr(1, close - 1)))), {}});
      return;
    }
  }
  std::string_view rawName = line;
  std::optional<std::string> value;
  auto eq = line.find('=');
  if (eq != std::string_view::npos) {
    rawName = TrimRight(line.substr(0, eq));
    value = std::string(UpToNul(TrimLeft(line.substr(eq + 1))));
  }
  // The platform keeps no run of nameless lines: a nameless key follows only
  // a named one or the start of a section.
  auto& keys = sections_.back().keys;
  if (rawName.empty() && !keys.empty() && keys.back().name.empty()) return;
  keys.push_back(Key{std::string(UpToNul(rawName)), std::move(value)});
}

bool ProfileText::HasByteOrderMark(std::string_view bytes) {
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  return starts("\xEF\xBB\xBF") || starts("\xFF\xFE") || starts("\xFE\xFF");
}

const std::string* ProfileText::FindValue(std::string_view section, std::string_view key) const {
  section = Trim(UpToNul(section));
  key = Trim(UpToNul(key));
  for (const Section& s : sections_) {
    if (!SameName(s.name, section)) continue;
    // Only the first section of that name is searched.
    for (const Key& k : s.keys)
      if (SameName(k.name, key)) return k.value ? &*k.value : nullptr;
    return nullptr;
  }
  return nullptr;
}

std::string ProfileText::GetString(std::string_view section, std::string_view key,
                                   std::string_view defaultText, std::size_t bufferSize) const {
  if (bufferSize == 0) return {};
  // The platform drops trailing spaces of the default, keeping its first
  // character, and then treats it like a value.
  std::string_view fallback = UpToNul(defaultText);
  while (fallback.size() > 1 && fallback.back() == ' ') fallback.remove_suffix(1);
  const std::string* value = FindValue(section, key);
  return CopyEntry(value ? std::string_view(*value) : fallback, bufferSize);
}

int ProfileText::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  std::string text = GetString(section, key, "", kNumberBufferSize);
  if (text.empty()) return defaultValue;
  return ProfileNumber(text);
}

int ProfileNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  bool minus = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
  int base = 10;
  if (text.size() - i >= 2 && text[i] == '0') {
    switch (text[i + 1]) {
      case 'b': base = 2; break;
      case 'o': base = 8; break;
      case 'x': base = 16; break;
      default: break;
    }
    if (base != 10) i += 2;
  }
  std::uint32_t total = 0;
  for (; i < text.size(); ++i) {
    int digit = DigitValue(text[i]);
    if (digit < 0 || digit >= base) break;
    total = total * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  if (minus) total = 0u - total;
  return static_cast<int>(total);
}

}  // namespace logic
