#include "shared/InternetProbe.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/ProgramVariant.h"
#include "shared/SettingsStore.h"
#include "tests/support/RegistrySandbox.h"

using namespace testing_support;

namespace {

// A loopback listener that counts the connections it accepts.
class Listener {
 public:
  Listener() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(socket_, 8);
    int len = sizeof addr;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    u_long nonBlocking = 1;
    ioctlsocket(socket_, FIONBIO, &nonBlocking);
  }
  ~Listener() {
    Close();
    WSACleanup();
  }
  void Close() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    socket_ = INVALID_SOCKET;
  }
  int Port() const { return port_; }
  int AcceptedConnections() {
    int n = 0;
    for (;;) {
      SOCKET c = accept(socket_, nullptr, nullptr);
      if (c == INVALID_SOCKET) return n;
      closesocket(c);
      ++n;
    }
  }

 private:
  SOCKET socket_ = INVALID_SOCKET;
  int port_ = 0;
};

const char kInternetSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::optional<DWORD> Autodial() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD value = 0, size = sizeof value, type = 0;
  LONG rc = RegQueryValueExA(key, "EnableAutodial", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) return std::nullopt;
  return value;
}

void SetAutodial(std::optional<DWORD> value) {
  HKEY key;
  RegCreateKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (value)
    RegSetValueExA(key, "EnableAutodial", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value), sizeof(DWORD));
  else
    RegDeleteValueA(key, "EnableAutodial");
  RegCloseKey(key);
}

// "EnableAutodial" as stored: its type and its bytes.
struct StoredValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;
  bool operator==(const StoredValue& o) const { return type == o.type && bytes == o.bytes; }
};

std::optional<StoredValue> StoredAutodial() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  StoredValue value;
  value.bytes.resize(64);
  DWORD size = static_cast<DWORD>(value.bytes.size());
  LONG rc = RegQueryValueExA(key, "EnableAutodial", nullptr, &value.type, value.bytes.data(), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) return std::nullopt;
  value.bytes.resize(size);
  return value;
}

void StoreAutodial(const StoredValue& value) {
  HKEY key;
  RegCreateKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetValueExA(key, "EnableAutodial", 0, value.type, value.bytes.data(), static_cast<DWORD>(value.bytes.size()));
  RegCloseKey(key);
}

// Signalled when any value of the Internet Settings key is written.
class SettingsWatch {
 public:
  SettingsWatch() {
    RegOpenKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, KEY_NOTIFY, &key_);
    event_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    RegNotifyChangeKeyValue(key_, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event_, TRUE);
  }
  ~SettingsWatch() {
    CloseHandle(event_);
    RegCloseKey(key_);
  }
  bool Written() const { return WaitForSingleObject(event_, 200) == WAIT_OBJECT_0; }

 private:
  HKEY key_ = nullptr;
  HANDLE event_ = nullptr;
};

class InternetProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This test program does not load WinINet, so detection uses the
    // connection probe against the web server setting.
    ASSERT_EQ(GetModuleHandleA("WININET.DLL"), nullptr);
    saved_ = Autodial();
  }
  void TearDown() override {
    SetAutodial(saved_);
    SelectProgram(Program::Config);
  }
  void PointWebServerAt(int port) {
    WriteValue(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA"), "WebServer",
               "127.0.0.1:" + std::to_string(port));
  }
  void SetInet(const std::string& mode) {
    WriteValue(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA"), "INET", mode);
  }
  RegistrySandbox sandbox_;
  std::optional<DWORD> saved_;
};

TEST_F(InternetProbeTest, ForcedModesAnswerWithoutTouchingTheNetwork) {
  Listener listener;
  PointWebServerAt(listener.Port());
  struct Case {
    const char* inet;
    bool expected;
  } cases[] = {{"O", false}, {"Off", false}, {"L", true}, {"LAN", true}};
  for (Program p : {Program::Config, Program::UserForm}) {
    SelectProgram(p);
    for (const auto& c : cases) {
      SetInet(c.inet);
      EXPECT_EQ(InternetAvailable(), c.expected) << c.inet;
    }
  }
  EXPECT_EQ(listener.AcceptedConnections(), 0);
}

TEST_F(InternetProbeTest, DetectModeConnectsToTheWebServer) {
  Listener listener;
  PointWebServerAt(listener.Port());
  for (const char* inet : {"M", "o", "l", ""}) {  // lower case means detect too
    SetInet(inet);
    EXPECT_TRUE(InternetAvailable()) << inet;
  }
  EXPECT_EQ(listener.AcceptedConnections(), 4);
  int closedPort = listener.Port();
  listener.Close();
  PointWebServerAt(closedPort);
  SetInet("M");
  EXPECT_FALSE(InternetAvailable());
}

TEST_F(InternetProbeTest, AutodialIsRestoredAndNeverWrittenWhenOff) {
  Listener listener;
  SetAutodial(1);
  EXPECT_TRUE(ProbeConnection({"127.0.0.1", listener.Port()}));
  EXPECT_EQ(Autodial(), 1u);
  SetAutodial(0);
  EXPECT_TRUE(ProbeConnection({"127.0.0.1", listener.Port()}));
  EXPECT_EQ(Autodial(), 0u);
  SetAutodial(std::nullopt);
  EXPECT_TRUE(ProbeConnection({"127.0.0.1", listener.Port()}));
  EXPECT_FALSE(Autodial().has_value());
  int closedPort = listener.Port();
  listener.Close();
  SetAutodial(1);
  EXPECT_FALSE(ProbeConnection({"127.0.0.1", closedPort}));
  EXPECT_EQ(Autodial(), 1u);
}

// Some systems keep the value as four binary bytes rather than a DWORD: it
// is switched off in that form too and put back exactly; other forms and
// zero values are left alone.
TEST_F(InternetProbeTest, AutodialInEitherFormIsRestoredByteForByte) {
  Listener listener;
  struct Case {
    const char* what;
    StoredValue stored;
    bool written;
  } cases[] = {
      {"DWORD 1", {REG_DWORD, {1, 0, 0, 0}}, true},
      {"binary 01 00 00 00", {REG_BINARY, {1, 0, 0, 0}}, true},
      {"binary 00 00 00 01", {REG_BINARY, {0, 0, 0, 1}}, true},
      {"binary 02 7f 00 80", {REG_BINARY, {2, 0x7f, 0, 0x80}}, true},
      {"binary zeros", {REG_BINARY, {0, 0, 0, 0}}, false},
      {"one binary byte", {REG_BINARY, {1}}, false},
      {"eight binary bytes", {REG_BINARY, {1, 0, 0, 0, 0, 0, 0, 0}}, false},
      {"text", {REG_SZ, {'1', 0}}, false},
  };
  for (const Case& c : cases) {
    StoreAutodial(c.stored);
    SettingsWatch watch;
    EXPECT_TRUE(ProbeConnection({"127.0.0.1", listener.Port()})) << c.what;
    EXPECT_EQ(watch.Written(), c.written) << c.what;
    EXPECT_EQ(StoredAutodial(), std::optional<StoredValue>(c.stored)) << c.what;
  }
}

}  // namespace
