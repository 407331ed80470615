// Which proxy, if any, a request to a host goes through, by the rules the
// system's own internet functions apply to the preconfigured setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logic/web/ServerAddress.h"

namespace logic {

// The preconfigured proxy as the user's Internet Settings hold it.
struct ProxySetting {
  bool enabled = false;  // ProxyEnable
  std::string server;    // ProxyServer: "host:port", or "http=host:port;https=..." per protocol
  std::string bypass;    // ProxyOverride: ";"-separated host patterns with "*", "<local>", "<-loopback>"
};

// The proxy for a plain HTTP request to `host`, or nothing for a direct
// connection: when the setting is off, names no usable HTTP proxy, or
// bypasses the host. Loopback hosts are always reached directly unless the
// bypass list holds "<-loopback>"; "<local>" bypasses names without a dot.
std::optional<ServerAddress> ProxyFor(const ProxySetting& setting, std::string_view host);

}  // namespace logic
