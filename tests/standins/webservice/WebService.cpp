#include "tests/standins/webservice/WebService.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/Worker.h"

namespace standin {
namespace {

constexpr std::size_t kMaxHead = 64 * 1024;
constexpr DWORD kClientIdleMs = 15000;  // a client that sends nothing this long is let go

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

std::size_t HeadEnd(const std::string& data) {
  std::size_t crlf = data.find("\r\n\r\n");
  if (crlf != std::string::npos) return crlf + 4;
  std::size_t lf = data.find("\n\n");
  return lf == std::string::npos ? std::string::npos : lf + 2;
}

void CloseAbortive(SOCKET s) {
  linger l{1, 0};  // a reset, as when the far end goes away
  setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&l), sizeof l);
  closesocket(s);
}

bool SendAll(SOCKET s, const char* data, std::size_t size) {
  while (size > 0) {
    int n = send(s, data, static_cast<int>(std::min<std::size_t>(size, 64 * 1024)), 0);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

struct WebService::Shared {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  struct RouteState {
    std::vector<WebReply> replies;
    std::size_t next = 0;
  };
  std::map<std::string, RouteState> routes;
  std::vector<ReceivedRequest> requests;
  std::function<void(const ReceivedRequest&)> observer;
  std::size_t closed = 0;
  int active = 0;  // connection threads still running
  HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  SOCKET listener = INVALID_SOCKET;
  std::thread acceptor;
  bool winsock = false;

  // Waits for the stop event or `ms`; true when the service is stopping.
  bool Stopping(DWORD ms) const { return WaitForSingleObject(stop, ms) == WAIT_OBJECT_0; }
};

WebService::WebService(int port) : shared_(std::make_shared<Shared>()) {
  WSADATA data;
  shared_->winsock = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  if (!shared_->winsock) return;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<u_short>(port));
  int len = sizeof addr;
  if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s, SOMAXCONN) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    closesocket(s);
    return;
  }
  shared_->listener = s;
  port_ = ntohs(addr.sin_port);
  shared_->acceptor = std::thread([this] { AcceptLoop(); });
}

WebService::~WebService() {
  SetEvent(shared_->stop);
  if (shared_->acceptor.joinable()) shared_->acceptor.join();
  if (shared_->listener != INVALID_SOCKET) closesocket(shared_->listener);
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->changed.wait(lock, [&] { return shared_->active == 0; });
  }
  CloseHandle(shared_->stop);
  if (shared_->winsock) WSACleanup();
}

std::string WebService::Address() const { return "127.0.0.1:" + std::to_string(port_); }

void WebService::Route(const std::string& prefix, std::vector<WebReply> replies) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->routes[prefix] = Shared::RouteState{std::move(replies), 0};
}

void WebService::SetRequestObserver(std::function<void(const ReceivedRequest&)> observer) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->observer = std::move(observer);
}

std::vector<ReceivedRequest> WebService::Requests() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->requests;
}

bool WebService::WaitForRequests(std::size_t count, unsigned timeoutMs) const {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  return shared_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [&] { return shared_->requests.size() >= count; });
}

std::size_t WebService::ClosedConnections() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->closed;
}

WebReply WebService::NextReply(const std::string& target) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  Shared::RouteState* best = nullptr;
  std::size_t bestLength = 0;
  for (auto& [prefix, state] : shared_->routes) {
    if (target.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength) &&
        !state.replies.empty()) {
      best = &state;
      bestLength = prefix.size();
    }
  }
  if (!best) return WebReply::Status(404, "<html><body>Not Found</body></html>");
  WebReply reply = best->replies[std::min(best->next, best->replies.size() - 1)];
  ++best->next;
  return reply;
}

void WebService::AcceptLoop() {
  WSAEVENT ready = WSACreateEvent();
  WSAEventSelect(shared_->listener, ready, FD_ACCEPT);
  HANDLE waits[2] = {shared_->stop, ready};
  while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
    WSAResetEvent(ready);
    for (;;) {
      SOCKET client = accept(shared_->listener, nullptr, nullptr);
      if (client == INVALID_SOCKET) break;
      {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        ++shared_->active;
      }
      // Each connection gets its own thread, so a stalled reply never holds
      // up the others; the destructor waits for all of them.
      fw::StartDetached([this, client] { Serve(static_cast<std::uintptr_t>(client)); });
    }
  }
  WSAEventSelect(shared_->listener, nullptr, 0);
  WSACloseEvent(ready);
}

namespace {

// Reads the request head, waiting for data or the stop event. Empty when the
// client sent nothing usable.
std::string ReadHead(SOCKET s, HANDLE stop) {
  WSAEVENT ready = WSACreateEvent();
  WSAEventSelect(s, ready, FD_READ | FD_CLOSE);
  std::string data;
  HANDLE waits[2] = {stop, ready};
  for (;;) {
    char buf[4096];
    int n = recv(s, buf, sizeof buf, 0);
    if (n > 0) {
      data.append(buf, static_cast<std::size_t>(n));
      std::size_t end = HeadEnd(data);
      if (end != std::string::npos) {
        data.resize(end);
        break;
      }
      if (data.size() > kMaxHead) break;
      continue;
    }
    if (n == 0 || WSAGetLastError() != WSAEWOULDBLOCK) break;
    if (WaitForMultipleObjects(2, waits, FALSE, kClientIdleMs) != WAIT_OBJECT_0 + 1) break;
    WSAResetEvent(ready);
  }
  // Back to a plain blocking socket for the reply.
  WSAEventSelect(s, nullptr, 0);
  WSACloseEvent(ready);
  u_long blocking = 0;
  ioctlsocket(s, FIONBIO, &blocking);
  return data;
}

ReceivedRequest MakeRequest(const std::string& head) {
  ReceivedRequest r;
  r.head = head;
  std::size_t eol = head.find('\n');
  r.line = head.substr(0, eol);
  if (!r.line.empty() && r.line.back() == '\r') r.line.pop_back();
  return r;
}

}  // namespace

void WebService::Serve(std::uintptr_t socketValue) {
  SOCKET s = static_cast<SOCKET>(socketValue);
  std::shared_ptr<Shared> shared = shared_;
  DWORD sendLimit = 10000;
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendLimit), sizeof sendLimit);

  std::string head = ReadHead(s, shared->stop);
  bool abortive = false;
  if (!head.empty()) {
    ReceivedRequest request = MakeRequest(head);
    std::function<void(const ReceivedRequest&)> observer;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->requests.push_back(request);
      observer = shared->observer;
    }
    shared->changed.notify_all();
    if (observer) observer(request);

    WebReply reply = NextReply(request.Target());
    bool stopped = reply.delayMs > 0 && shared->Stopping(reply.delayMs);
    if (stopped || reply.ending == WebReply::Ending::Drop) {
      abortive = true;
    } else if (reply.ending == WebReply::Ending::Stall) {
      shared->Stopping(INFINITE);
      abortive = true;
    } else {
      const bool raw = reply.ending == WebReply::Ending::Raw;
      std::string out = raw ? std::string()
                            : "HTTP/1.0 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) +
                                  "\r\nContent-Type: " + reply.contentType +
                                  "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                  "\r\nConnection: close\r\n\r\n";
      std::size_t bodyBytes = reply.ending == WebReply::Ending::CutBody
                                  ? std::min(reply.cutAfter, reply.body.size())
                                  : reply.body.size();
      bool ok = SendAll(s, out.data(), out.size());
      std::size_t piece = reply.pieceSize ? reply.pieceSize : std::max<std::size_t>(bodyBytes, 1);
      for (std::size_t at = 0; ok && at < bodyBytes; at += piece) {
        if (at > 0 && reply.pieceDelayMs > 0 && shared->Stopping(reply.pieceDelayMs)) ok = false;
        if (ok) ok = SendAll(s, reply.body.data() + at, std::min(piece, bodyBytes - at));
      }
      abortive = !ok;
    }
  }
  if (abortive) {
    CloseAbortive(s);
  } else {
    shutdown(s, SD_SEND);
    closesocket(s);
  }
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    ++shared->closed;
    --shared->active;
  }
  shared->changed.notify_all();
}

}  // namespace standin
