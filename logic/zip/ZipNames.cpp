#include "logic/zip/ZipNames.h"

#include <array>

#include "logic/text/DeviceName.h"

namespace logic {

namespace {

// Code points of the bytes 0x80 to 0xFF in code page 437.
constexpr std::array<std::uint16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

void AppendUtf8(std::uint32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one code point at `*pos`; false on a malformed, overlong or
// surrogate sequence.
bool NextCodePoint(std::string_view text, std::size_t* pos, std::uint32_t* cp) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(*pos);
  int extra = 0;
  std::uint32_t min = 0;
  if (lead < 0x80) {
    *cp = lead;
    ++*pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, *cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, *cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, *cp = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (text.size() - *pos <= static_cast<std::size_t>(extra)) return false;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(*pos + i);
    if ((c & 0xC0) != 0x80) return false;
    *cp = (*cp << 6) | (c & 0x3F);
  }
  if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) return false;
  *pos += extra + 1;
  return true;
}

std::uint32_t FoldCase(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;     // Latin-1
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;  // Greek
  if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // Cyrillic
  if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
  return cp;
}

}  // namespace

const char* DescribeZipNameProblem(ZipNameProblem problem) {
  switch (problem) {
    case ZipNameProblem::None:
      return "a safe name";
    case ZipNameProblem::Empty:
      return "an empty name or an empty part of a name";
    case ZipNameProblem::Absolute:
      return "an absolute path";
    case ZipNameProblem::DriveOrStream:
      return "a drive letter or a stream name (a colon)";
    case ZipNameProblem::DotComponent:
      return "a \"..\" part";
    case ZipNameProblem::DeviceName:
      return "a device name";
    case ZipNameProblem::TrailingDotOrBlank:
      return "a part that ends with a dot or a blank";
    case ZipNameProblem::BadCharacter:
      return "a character that file names cannot hold";
    case ZipNameProblem::BadEncoding:
      return "a name that is not valid text";
  }
  return "an unknown problem";
}

ZipNameProblem CheckPathComponent(std::string_view component) {
  if (component.empty()) return ZipNameProblem::Empty;
  if (component == "." || component == "..") return ZipNameProblem::DotComponent;
  for (char c : component) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == ':') return ZipNameProblem::DriveOrStream;
    if (u < 0x20 || u == 0x7F || c == '<' || c == '>' || c == '"' || c == '|' || c == '?' || c == '*')
      return ZipNameProblem::BadCharacter;
    if (IsSeparator(c)) return ZipNameProblem::Absolute;
  }
  if (component.back() == '.' || component.back() == ' ') return ZipNameProblem::TrailingDotOrBlank;
  if (IsDeviceName(component)) return ZipNameProblem::DeviceName;
  if (!IsValidUtf8(component)) return ZipNameProblem::BadEncoding;
  return ZipNameProblem::None;
}

ZipNameProblem SplitZipName(std::string_view name, ZipPath* path) {
  *path = ZipPath{};
  if (name.empty()) return ZipNameProblem::Empty;
  if (IsSeparator(name.front())) return ZipNameProblem::Absolute;
  // A colon before anything else is a drive letter even without a separator.
  if (name.find(':') != std::string_view::npos) return ZipNameProblem::DriveOrStream;
  if (IsSeparator(name.back())) {
    path->folder = true;
    name.remove_suffix(1);
  }
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    const std::string_view component = name.substr(start, end - start);
    start = end + 1;
    // "./" (as tar-like tools write the folder they were given) names the
    // folder itself: it moves nothing anywhere.
    if (component == ".") continue;
    if (const ZipNameProblem problem = CheckPathComponent(component); problem != ZipNameProblem::None) return problem;
    path->parts.emplace_back(component);
  }
  // Only a folder may be the target folder itself.
  return path->parts.empty() && !path->folder ? ZipNameProblem::Empty : ZipNameProblem::None;
}

std::string Cp437ToUtf8(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    const unsigned char u = static_cast<unsigned char>(c);
    AppendUtf8(u < 0x80 ? u : kCp437High[u - 0x80], &out);
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  std::uint32_t cp = 0;
  while (pos < text.size())
    if (!NextCodePoint(text, &pos, &cp)) return false;
  return true;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t pos = 0, units = 0;
  std::uint32_t cp = 0;
  while (pos < utf8.size()) {
    if (!NextCodePoint(utf8, &pos, &cp)) {
      ++pos, cp = 0;
    }
    units += cp >= 0x10000 ? 2 : 1;
  }
  return units;
}

std::string CaseFoldKey(std::string_view utf8) {
  std::string key;
  key.reserve(utf8.size());
  std::size_t pos = 0;
  std::uint32_t cp = 0;
  while (pos < utf8.size()) {
    if (!NextCodePoint(utf8, &pos, &cp)) {
      cp = static_cast<unsigned char>(utf8[pos++]);
    }
    AppendUtf8(FoldCase(cp), &key);
  }
  return key;
}

std::string JoinZipPath(const std::vector<std::string>& parts, char separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined.push_back(separator);
    joined += part;
  }
  return joined;
}

}  // namespace logic
