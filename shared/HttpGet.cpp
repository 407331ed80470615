#include <winsock2.h>
#include <ws2tcpip.h>

#include "shared/HttpGet.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <optional>
#include <utility>

#include "framework/Handles.h"
#include "framework/Registry.h"
#include "framework/Worker.h"
#include "logic/web/HttpReply.h"
#include "logic/web/ProxyRule.h"
#include "logic/web/RequestTarget.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kAgent[] = "My Session";

// The programs keep WinINet loaded from their start although the exchange no
// longer goes through it: the internet probe asks its connected state, and
// its message table holds the system's texts for the failures below.
// Loaded by its full path in the system folder, never found by a search.
HMODULE LoadSystemWinInet() {
  char dir[MAX_PATH];
  const UINT n = GetSystemDirectoryA(dir, sizeof dir);
  if (n == 0 || n >= sizeof dir) return nullptr;
  return LoadLibraryA((std::string(dir, n) + "\\wininet.dll").c_str());
}
const HMODULE g_winInet = LoadSystemWinInet();
// How often a wait looks at the cancel flag and the deadlines.
constexpr milliseconds kSlice(50);
// Each socket read takes up to this much: under Wine every read is a trip
// through the server process, so a streaming body wants few, large reads.
constexpr std::size_t kReceiveBuffer = 256 * 1024;

struct SocketTraits {
  using Handle = SOCKET;
  static Handle Invalid() { return INVALID_SOCKET; }
  static void Close(Handle s) { closesocket(s); }
};
using Socket = fw::UniqueHandle<SocketTraits>;

class WinsockScope {
 public:
  WinsockScope() {
    WSADATA data;
    ok_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~WinsockScope() {
    if (ok_) WSACleanup();
  }
  WinsockScope(const WinsockScope&) = delete;
  WinsockScope& operator=(const WinsockScope&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  bool ok_ = false;
};

HttpGetResult Failure(unsigned long code) {
  HttpGetResult r;
  r.error = code;
  r.errorText = InternetErrorText(code);
  return r;
}

// A reply that ended early, or never began, broke off; anything else is a
// reply that could not be understood.
unsigned long ReplyFailure(logic::HttpReplyProblem problem) {
  return problem == logic::HttpReplyProblem::Incomplete || problem == logic::HttpReplyProblem::NoReply
             ? ERROR_INTERNET_CONNECTION_ABORTED
             : ERROR_HTTP_INVALID_SERVER_RESPONSE;
}

// The clock of one exchange: the step limit restarts with every byte, the
// overall deadline does not.
class Deadlines {
 public:
  explicit Deadlines(const HttpGetRequest& request)
      : request_(request), stepLimit_(request.waitLimitMs), overall_(Clock::now() + milliseconds(request.overallLimitMs)) {}

  void Progress() { lastProgress_ = Clock::now(); }
  // A long download may take as long as the slowest acceptable rate needs.
  void AllowFor(std::uint64_t announcedBytes) {
    if (request_.minimumBytesPerSecond == 0) return;
    overall_ += milliseconds(announcedBytes * 1000 / request_.minimumBytesPerSecond);
  }
  // 0 while the exchange may go on, else the error that ends it.
  unsigned long Check() const {
    if (request_.cancel && request_.cancel->Cancelled()) return ERROR_INTERNET_OPERATION_CANCELLED;
    const auto now = Clock::now();
    if (now >= overall_ || now - lastProgress_ >= stepLimit_) return ERROR_INTERNET_TIMEOUT;
    return 0;
  }
  // How long the next wait may be: one slice at most.
  timeval NextWait() const {
    const auto left = std::min(overall_ - Clock::now(), (lastProgress_ + stepLimit_) - Clock::now());
    const auto ms = std::clamp<long long>(std::chrono::duration_cast<milliseconds>(left).count(), 1, kSlice.count());
    return timeval{0, static_cast<long>(ms * 1000)};
  }

 private:
  const HttpGetRequest& request_;
  milliseconds stepLimit_;
  Clock::time_point overall_;
  Clock::time_point lastProgress_ = Clock::now();
};

enum class Ready { Read, Write };

// Waits until `s` is ready; 0, or the error that ends the exchange. A
// connection attempt that fails shows in the exception set.
unsigned long WaitFor(SOCKET s, Ready what, const Deadlines& deadlines) {
  for (;;) {
    if (unsigned long error = deadlines.Check()) return error;
    fd_set ready, failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(s, &ready);
    FD_SET(s, &failed);
    timeval wait = deadlines.NextWait();
    int n = select(0, what == Ready::Read ? &ready : nullptr, what == Ready::Write ? &ready : nullptr, &failed, &wait);
    if (n == SOCKET_ERROR) {
      const int error = WSAGetLastError();
      if (error == WSAEINTR || error == WSAEINPROGRESS) continue;  // a wait cut short: wait again
      return ERROR_INTERNET_CONNECTION_RESET;
    }
    if (FD_ISSET(s, &failed)) return what == Ready::Write ? ERROR_INTERNET_CANNOT_CONNECT : ERROR_INTERNET_CONNECTION_RESET;
    if (FD_ISSET(s, &ready)) return 0;
  }
}

// The host's address. The name service may take its time: the lookup runs on
// a thread of its own, so the exchange's limits bound the wait for it too.
struct Lookup {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool found = false;
  sockaddr_storage address{};
  int length = 0;
};

unsigned long Resolve(const logic::ServerAddress& server, const Deadlines& deadlines, sockaddr_storage* address,
                      int* length) {
  auto lookup = std::make_shared<Lookup>();
  fw::StartDetached([lookup, host = server.host, port = std::to_string(server.port)] {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const bool ok = getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0 && found &&
                    found->ai_addrlen <= sizeof(sockaddr_storage);
    std::lock_guard<std::mutex> lock(lookup->mutex);
    if (ok) {
      std::memcpy(&lookup->address, found->ai_addr, found->ai_addrlen);
      lookup->length = static_cast<int>(found->ai_addrlen);
    }
    if (found) freeaddrinfo(found);
    lookup->found = ok;
    lookup->finished = true;
    lookup->done.notify_all();
  });
  std::unique_lock<std::mutex> lock(lookup->mutex);
  while (!lookup->done.wait_for(lock, kSlice, [&] { return lookup->finished; }))
    if (unsigned long error = deadlines.Check()) return error;
  if (!lookup->found) return ERROR_INTERNET_NAME_NOT_RESOLVED;
  *address = lookup->address;
  *length = lookup->length;
  return 0;
}

unsigned long Connect(const logic::ServerAddress& server, const Deadlines& deadlines, Socket* out) {
  sockaddr_storage address{};
  int length = 0;
  if (unsigned long error = Resolve(server, deadlines, &address, &length)) return error;
  Socket s(socket(address.ss_family, SOCK_STREAM, IPPROTO_TCP));
  if (!s) return ERROR_INTERNET_CANNOT_CONNECT;
  u_long nonBlocking = 1;
  ioctlsocket(s.Get(), FIONBIO, &nonBlocking);
  if (connect(s.Get(), reinterpret_cast<const sockaddr*>(&address), length) == SOCKET_ERROR &&
      WSAGetLastError() != WSAEWOULDBLOCK)
    return ERROR_INTERNET_CANNOT_CONNECT;
  if (unsigned long error = WaitFor(s.Get(), Ready::Write, deadlines)) return error;
  int soError = 0, size = sizeof soError;
  if (getsockopt(s.Get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&soError), &size) != 0 || soError != 0)
    return ERROR_INTERNET_CANNOT_CONNECT;
  *out = std::move(s);
  return 0;
}

// The user's preconfigured proxy, read afresh for every exchange, as the
// system's own internet functions do.
logic::ProxySetting SystemProxySetting() {
  constexpr char kInternetSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
  constexpr std::size_t kListBytes = 2048;
  logic::ProxySetting setting;
  fw::RegKey key = fw::OpenKeyToRead(HKEY_CURRENT_USER, kInternetSettings);
  if (!key) return setting;
  DWORD enabled = 0, size = sizeof enabled;
  const LSTATUS read = RegGetValueA(key.Get(), nullptr, "ProxyEnable", RRF_RT_REG_DWORD, nullptr, &enabled, &size);
  setting.enabled = read == ERROR_SUCCESS && enabled != 0;
  setting.server = fw::QueryRegText(key.Get(), "ProxyServer", kListBytes);
  setting.bypass = fw::QueryRegText(key.Get(), "ProxyOverride", kListBytes);
  return setting;
}

// Through a proxy the request line names the whole address; the Host
// header is the same either way.
std::string RequestHead(const HttpGetRequest& request, bool throughProxy) {
  std::string host = request.server.host;
  if (request.server.port != 80) host += ":" + std::to_string(request.server.port);
  const std::string target =
      (throughProxy ? "http://" + host : std::string()) + logic::EncodeRequestTarget(request.path);
  return "GET " + target + " HTTP/1.0\r\nUser-Agent: " + kAgent + "\r\nHost: " + host + "\r\n\r\n";
}

unsigned long SendAll(SOCKET s, std::string_view data, Deadlines& deadlines) {
  while (!data.empty()) {
    if (unsigned long error = WaitFor(s, Ready::Write, deadlines)) return error;
    int n = send(s, data.data(), static_cast<int>(data.size()), 0);
    if (n == SOCKET_ERROR) {
      if (WSAGetLastError() == WSAEWOULDBLOCK) continue;
      return ERROR_INTERNET_CONNECTION_RESET;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    deadlines.Progress();
  }
  return 0;
}

// Hands decoded body bytes on: to onPiece in pieces of at most pieceSize, or
// into the result's body up to bodyLimit.
class BodySink {
 public:
  BodySink(const HttpGetRequest& request, std::string* body) : request_(request), body_(body) {}

  // False when the receiver wants no more (a failure when streaming).
  bool Take(std::string& decoded) {
    if (!request_.onPiece) {
      body_->append(decoded, 0, std::min(decoded.size(), request_.bodyLimit - std::min(body_->size(), request_.bodyLimit)));
      decoded.clear();
      return true;
    }
    const std::size_t piece = std::max<std::size_t>(request_.pieceSize, 1);
    for (std::size_t at = 0; at < decoded.size(); at += piece)
      if (!request_.onPiece(std::string_view(decoded).substr(at, piece))) return false;
    decoded.clear();
    return true;
  }
  // Bounded bodies stop once they hold what the caller asked for.
  bool Full() const { return !request_.onPiece && body_->size() >= request_.bodyLimit; }

 private:
  const HttpGetRequest& request_;
  std::string* body_;
};

HttpGetResult Exchange(const HttpGetRequest& request) {
  Deadlines deadlines(request);
  Socket s;
  const std::optional<logic::ServerAddress> proxy = logic::ProxyFor(SystemProxySetting(), request.server.host);
  if (unsigned long error = Connect(proxy.value_or(request.server), deadlines, &s)) return Failure(error);
  deadlines.Progress();
  if (unsigned long error = SendAll(s.Get(), RequestHead(request, proxy.has_value()), deadlines))
    return Failure(error);

  HttpGetResult result;
  BodySink sink(request, &result.body);
  logic::HttpReplyReader reader;
  std::string decoded;
  std::string buffer(kReceiveBuffer, '\0');
  bool headSeen = false;
  for (;;) {
    // Read first and wait only when nothing is there: while a body streams
    // in, a wait before every read would double the system calls.
    if (unsigned long error = deadlines.Check()) return Failure(error);
    int n = recv(s.Get(), buffer.data(), static_cast<int>(buffer.size()), 0);
    if (n == SOCKET_ERROR) {
      // Anything but "nothing there yet" means the server went away mid-reply.
      if (WSAGetLastError() != WSAEWOULDBLOCK) return Failure(ERROR_INTERNET_CONNECTION_ABORTED);
      if (unsigned long error = WaitFor(s.Get(), Ready::Read, deadlines)) return Failure(error);
      continue;
    }
    deadlines.Progress();
    if (n == 0)
      reader.Close();
    else
      reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), &decoded);
    if (reader.state() == logic::HttpReplyReader::State::Failed) return Failure(ReplyFailure(reader.problem()));
    if (reader.HeadDone() && !headSeen) {
      headSeen = true;
      result.status = reader.status();
      // Only a 200 reply's body is read.
      if (result.status != 200) {
        result.ok = true;
        return result;
      }
      if (auto length = reader.contentLength()) deadlines.AllowFor(*length);
    }
    if (!sink.Take(decoded)) return Failure(ERROR_INTERNET_OPERATION_CANCELLED);
    if (sink.Full() || reader.state() == logic::HttpReplyReader::State::Done) {
      result.ok = true;
      return result;
    }
  }
}

}  // namespace

void HttpCancel::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
}

bool HttpCancel::Cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

HttpGetResult HttpGet(const HttpGetRequest& request) {
  if (request.cancel && request.cancel->Cancelled()) return Failure(ERROR_INTERNET_OPERATION_CANCELLED);
  WinsockScope winsock;
  if (!winsock) return Failure(ERROR_INTERNET_CANNOT_CONNECT);
  return Exchange(request);
}

std::string InternetErrorText(unsigned long code) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           g_winInet, code, 0, text, sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  if (!s.empty()) return s;
  // Texts Wine's WinINet lacks for failures a broken connection produces.
  switch (code) {
    case ERROR_INTERNET_CONNECTION_RESET: return "The connection with the server has been reset.";
    case ERROR_HTTP_INVALID_SERVER_RESPONSE: return "The server response could not be parsed.";
    case ERROR_INTERNET_CONNECTION_ABORTED: return "The connection with the server was ended before the reply was complete.";
    case ERROR_INTERNET_CANNOT_CONNECT: return "The attempt to connect to the server failed.";
    case ERROR_INTERNET_NAME_NOT_RESOLVED: return "The server name could not be resolved.";
    case ERROR_INTERNET_TIMEOUT: return "The operation timed out.";
    case ERROR_INTERNET_OPERATION_CANCELLED: return "The operation was canceled.";
    default: return "Internet error " + std::to_string(code) + ".";
  }
}
