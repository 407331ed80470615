#include "shared/InternetProbe.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include "framework/Handles.h"
#include "logic/web/ProbeRules.h"
#include "shared/ProgramVariant.h"
#include "shared/SettingsStore.h"
#include "shared/WebServer.h"

namespace {

const char kInternetSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// Turns a non-zero "EnableAutodial" off for its lifetime, then restores it.
// Systems store it as a DWORD or as four binary bytes; it is switched off in
// the same type and size, and put back byte for byte.
class AutodialOff {
 public:
  AutodialOff() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS)
      return;
    key_.Reset(key);
    DWORD size = sizeof saved_;
    if (RegQueryValueExA(key, "EnableAutodial", nullptr, &type_, saved_, &size) != ERROR_SUCCESS ||
        size != sizeof saved_ || (type_ != REG_DWORD && type_ != REG_BINARY) || IsZero(saved_))
      return;
    const BYTE off[sizeof saved_] = {};
    changed_ = RegSetValueExA(key, "EnableAutodial", 0, type_, off, sizeof off) == ERROR_SUCCESS;
  }
  ~AutodialOff() {
    if (changed_) RegSetValueExA(key_.Get(), "EnableAutodial", 0, type_, saved_, sizeof saved_);
  }
  AutodialOff(const AutodialOff&) = delete;
  AutodialOff& operator=(const AutodialOff&) = delete;

 private:
  static bool IsZero(const BYTE (&bytes)[4]) { return !(bytes[0] | bytes[1] | bytes[2] | bytes[3]); }

  fw::RegKey key_;
  DWORD type_ = 0;
  BYTE saved_[4] = {};
  bool changed_ = false;
};

class WinsockSession {
 public:
  WinsockSession() { ok_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
  ~WinsockSession() {
    if (ok_) WSACleanup();
  }
  WinsockSession(const WinsockSession&) = delete;
  WinsockSession& operator=(const WinsockSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  WSADATA data_{};
  bool ok_ = false;
};

bool Connect(const logic::ServerAddress& server) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::string port = std::to_string(server.port);
  if (getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return false;
  bool connected = false;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s != INVALID_SOCKET) {
    connected = connect(s, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0;
    closesocket(s);
  }
  freeaddrinfo(found);
  return connected;
}

}  // namespace

bool ProbeConnection(const logic::ServerAddress& server) {
  WinsockSession winsock;
  if (!winsock.Ok()) return false;
  AutodialOff autodial;
  return Connect(server);
}

bool InternetAvailable() {
  const bool userForm = CurrentProgram() == Program::UserForm;
  std::string inet = ProfileGetMachineString("MWZudoDA", "INET", userForm ? "0" : "M", "MW5.ini");
  switch (logic::ProbeModeOf(inet)) {
    case logic::ProbeMode::Off: return false;
    case logic::ProbeMode::AlwaysOn: return true;
    case logic::ProbeMode::Detect: break;
  }
  // Only a WinINet that the program already loaded for its requests is asked.
  using ConnectedState = BOOL(WINAPI*)(LPDWORD, DWORD);
  if (HMODULE wininet = GetModuleHandleA("WININET.DLL")) {
    if (auto fn = reinterpret_cast<ConnectedState>(
            reinterpret_cast<void*>(GetProcAddress(wininet, "InternetGetConnectedState")))) {
      DWORD flags = 0;
      bool ok = fn(&flags, 0) != FALSE;
      return logic::ConnectedFromState(ok, flags, userForm);
    }
  }
  return ProbeConnection(VendorWebServer());
}
