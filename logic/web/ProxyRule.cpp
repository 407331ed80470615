#include "logic/web/ProxyRule.h"

#include <vector>

#include "logic/text/Ascii.h"

namespace logic {
namespace {

bool IsSeparator(char c) { return c == ';' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    std::size_t at = 0;
    while (at < text.size() && !IsSeparator(text[at])) ++at;
    if (at > 0) items.push_back(text.substr(0, at));
    text.remove_prefix(at < text.size() ? at + 1 : at);
  }
  return items;
}

// "*" stands for any run of characters; letters compare without case.
bool WildcardMatch(std::string_view pattern, std::string_view text) {
  std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && EqualsNoCase(pattern.substr(p, 1), text.substr(t, 1))) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsLoopback(std::string_view host) {
  return EqualsNoCase(host, "localhost") || StartsWithNoCase(host, "127.") || host == "::1" || host == "[::1]";
}

// A bypass entry may carry a scheme and a port; only its host part counts.
std::string_view PatternHost(std::string_view entry) {
  if (StartsWithNoCase(entry, "http://")) entry.remove_prefix(7);
  const std::size_t colon = entry.find(':');
  return colon == std::string_view::npos ? entry : entry.substr(0, colon);
}

bool Bypassed(std::string_view bypass, std::string_view host) {
  bool loopbackDirect = true;
  bool matched = false;
  for (std::string_view entry : SplitList(bypass)) {
    if (EqualsNoCase(entry, "<-loopback>"))
      loopbackDirect = false;
    else if (EqualsNoCase(entry, "<local>"))
      matched = matched || host.find('.') == std::string_view::npos;
    else
      matched = matched || WildcardMatch(PatternHost(entry), host);
  }
  return matched || (loopbackDirect && IsLoopback(host));
}

// The HTTP proxy of a ProxyServer text: the "http=" entry of a per-protocol
// list, or the one proxy of a plain one.
std::string_view HttpProxyText(std::string_view server) {
  const std::vector<std::string_view> entries = SplitList(server);
  if (entries.empty()) return {};
  if (server.find('=') == std::string_view::npos) return entries.front();
  for (std::string_view entry : entries)
    if (StartsWithNoCase(entry, "http=")) return entry.substr(5);
  return {};
}

}  // namespace

std::optional<ServerAddress> ProxyFor(const ProxySetting& setting, std::string_view host) {
  if (!setting.enabled || Bypassed(setting.bypass, host)) return std::nullopt;
  std::string_view text = HttpProxyText(setting.server);
  if (StartsWithNoCase(text, "http://")) text.remove_prefix(7);
  while (!text.empty() && text.back() == '/') text.remove_suffix(1);
  const ServerAddress proxy = ParseServerAddress(text, ServerAddress{"", 0});
  if (proxy.host.empty()) return std::nullopt;  // a damaged setting: no request goes somewhere odd
  return proxy;
}

}  // namespace logic
