// Host and port of a server as the settings name it: "host" or "host:port".
#pragma once

#include <string>
#include <string_view>

namespace logic {

struct ServerAddress {
  std::string host;
  int port = 80;
  bool operator==(const ServerAddress& o) const { return host == o.host && port == o.port; }
};

// Parses "host" or "host:port" (port 1 to 65535, default 80). Blank, a
// malformed port or characters that do not belong in a host name give
// `fallback`, so a damaged setting never sends requests somewhere odd.
ServerAddress ParseServerAddress(std::string_view text, const ServerAddress& fallback);

}  // namespace logic
