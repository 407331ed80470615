// Where the vendor's web server is: the machine-wide setting
// "MW5.ini"/"MWZudoDA"/"WebServer", "host" or "host:port" (port 80 when not
// given). Without it a host under the reserved .example domain is used, so a
// fresh install contacts nobody. Tests and the demo point it at a stand-in
// service on 127.0.0.1.
#pragma once

#include "logic/web/ServerAddress.h"

extern const char kDefaultWebServerHost[];

logic::ServerAddress VendorWebServer();
// Reads a machine-wide "MW5.ini"/"MWZudoDA" server setting named `key`.
logic::ServerAddress ServerFromSetting(const char* key, const char* defaultHost);
