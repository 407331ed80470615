#include "tests/standins/webservice/WebReply.h"

#include <cctype>
#include <charconv>

namespace standin {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Unescape(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case '\\': out.push_back('\\'); break;
      case 'x': {
        int hi = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

// Splits off the next blank-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return word;
}

bool ParseOption(std::string_view word, std::string_view& rest, ScriptRoute& route) {
  std::size_t eq = word.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view name = word.substr(0, eq), value = word.substr(eq + 1);
  WebReply& r = route.reply;
  if (name == "body") {
    // The body is everything after "body=", blanks included.
    // `value` and `rest` point into the same line, so the body runs from
    // the start of `value` to the end of `rest`.
    const char* end = rest.empty() ? value.data() + value.size() : rest.data() + rest.size();
    std::string_view all(value.data(), static_cast<std::size_t>(end - value.data()));
    rest = {};
    return Unescape(Trim(all), r.body);
  }
  if (name == "delay") return ParseNumber(value, r.delayMs);
  if (name == "cut") {
    r.ending = WebReply::Ending::CutBody;
    return ParseNumber(value, r.cutAfter);
  }
  if (name == "pieces") {
    std::size_t slash = value.find('/');
    return slash != std::string_view::npos && ParseNumber(value.substr(0, slash), r.pieceSize) &&
           ParseNumber(value.substr(slash + 1), r.pieceDelayMs) && r.pieceSize > 0;
  }
  if (name == "type") {
    r.contentType = std::string(value);
    return !value.empty();
  }
  if (name == "file") {
    route.bodyFile = std::string(value);
    return !value.empty();
  }
  return false;
}

bool ParseLine(std::string_view line, ScriptRoute& route) {
  std::string_view rest = line;
  std::string_view prefix = NextWord(rest);
  std::string_view kind = NextWord(rest);
  if (prefix.empty() || prefix.front() != '/' || kind.empty()) return false;
  route.prefix = std::string(prefix);
  if (kind == "drop") {
    route.reply = WebReply::Dropped();
  } else if (kind == "stall") {
    route.reply = WebReply::Stalled();
  } else if (kind == "raw") {
    route.reply = WebReply::Raw({});
  } else if (!ParseNumber(kind, route.reply.status) || route.reply.status < 100 || route.reply.status > 999) {
    return false;
  }
  while (!Trim(rest).empty()) {
    std::string_view word = NextWord(rest);
    if (!ParseOption(word, rest, route)) return false;
  }
  return true;
}

}  // namespace

WebReply WebReply::Ok(std::string body) { return Status(200, std::move(body)); }

WebReply WebReply::Status(int status, std::string body) {
  WebReply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

WebReply WebReply::Dropped() {
  WebReply r;
  r.ending = Ending::Drop;
  return r;
}

WebReply WebReply::Stalled() {
  WebReply r;
  r.ending = Ending::Stall;
  return r;
}

WebReply WebReply::CutOff(std::string body, std::size_t sentBytes) {
  WebReply r = Ok(std::move(body));
  r.ending = Ending::CutBody;
  r.cutAfter = sentBytes;
  return r;
}

WebReply WebReply::Raw(std::string bytes) {
  WebReply r;
  r.ending = Ending::Raw;
  r.body = std::move(bytes);
  return r;
}

WebReply WebReply::Drip(std::string bytes, unsigned intervalMs) {
  WebReply r = Raw(std::move(bytes));
  r.pieceSize = 1;
  r.pieceDelayMs = intervalMs;
  r.delayMs = intervalMs;
  return r;
}

WebReply WebReply::Redirect(const std::string& location) {
  return Raw("HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
}

std::string ReceivedRequest::Target() const {
  std::size_t first = line.find(' ');
  if (first == std::string::npos) return {};
  std::size_t second = line.find(' ', first + 1);
  if (second == std::string::npos) return {};
  return line.substr(first + 1, second - first - 1);
}

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
  std::string_view rest = head;
  std::size_t eol = rest.find('\n');
  while (eol != std::string_view::npos) {
    rest.remove_prefix(eol + 1);
    eol = rest.find('\n');
    std::string_view field = rest.substr(0, eol);
    std::size_t colon = field.find(':');
    if (colon != std::string_view::npos && EqualsNoCase(Trim(field.substr(0, colon)), name))
      return std::string(Trim(field.substr(colon + 1)));
  }
  return std::nullopt;
}

std::optional<std::vector<ScriptRoute>> ParseScript(std::string_view text, std::string* error) {
  std::vector<ScriptRoute> routes;
  int number = 0;
  while (!text.empty()) {
    ++number;
    std::size_t eol = text.find('\n');
    std::string_view line = Trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    if (line.empty() || line.front() == '#') continue;
    ScriptRoute route;
    if (!ParseLine(line, route)) {
      if (error) *error = "line " + std::to_string(number) + ": cannot read \"" + std::string(line) + "\"";
      return std::nullopt;
    }
    routes.push_back(std::move(route));
  }
  return routes;
}

}  // namespace standin
