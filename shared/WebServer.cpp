#include "shared/WebServer.h"

#include "shared/SettingsStore.h"

const char kDefaultWebServerHost[] = "www.mantlework.example";

logic::ServerAddress ServerFromSetting(const char* key, const char* defaultHost) {
  logic::ServerAddress fallback{defaultHost, 80};
  return logic::ParseServerAddress(ProfileGetMachineString("MWZudoDA", key, "", "MW5.ini"), fallback);
}

logic::ServerAddress VendorWebServer() { return ServerFromSetting("WebServer", kDefaultWebServerHost); }
