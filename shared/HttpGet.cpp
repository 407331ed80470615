#include "shared/HttpGet.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include "framework/Handles.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kAgent[] = "My Session";
// After the caller gives up, how long it lets a worker that is already
// coming back close its handles before returning anyway. Under Wine, closing
// the session does not free a call blocked in a receive (the handle is only
// released when that call returns), so the worker then ends by the receive
// time-out set on its request; it only touches the shared exchange state.
constexpr auto kWorkerGrace = std::chrono::milliseconds(200);

// What the caller and the worker share. The worker holds it alive, so a
// worker that outlives the caller writes only here.
struct Exchange {
  std::mutex mutex;
  std::condition_variable changed;
  bool finished = false;
  bool abandoned = false;   // the caller gave up: the worker starts no further call
  bool cancelled = false;
  HINTERNET session = nullptr;  // closed by whichever side ends the exchange
  Clock::time_point lastProgress = Clock::now();
  HttpGetResult result;
};

HttpGetResult Failure(unsigned long code) {
  HttpGetResult r;
  r.error = code;
  r.errorText = InternetErrorText(code);
  return r;
}

// The worker side of one exchange.
class Transfer {
 public:
  Transfer(std::shared_ptr<Exchange> ex, HttpGetRequest request)
      : ex_(std::move(ex)), request_(std::move(request)) {}

  void Run() {
    HttpGetResult result = Perform();
    std::lock_guard<std::mutex> lock(ex_->mutex);
    if (!ex_->abandoned) {
      // Children first; the session last.
      httpRequest_.Reset();
      connection_.Reset();
      if (ex_->session) InternetCloseHandle(ex_->session);
      ex_->session = nullptr;
      ex_->result = std::move(result);
    } else {
      // The caller closed the session, and with it these handles.
      httpRequest_.Release();
      connection_.Release();
    }
    ex_->finished = true;
    ex_->changed.notify_all();
  }

 private:
  // Notes progress after a step; false when the caller has given up, so no
  // further WinINet call starts.
  bool Step() {
    std::lock_guard<std::mutex> lock(ex_->mutex);
    ex_->lastProgress = Clock::now();
    return !ex_->abandoned;
  }

  // WinINet's own time-outs end a worker whose caller has given up. Wine
  // honours the receive time-out only when it is set on the request handle,
  // not when the request inherits it from the session.
  void SetTimeouts(HINTERNET handle) {
    DWORD limit = request_.waitLimitMs;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                         INTERNET_OPTION_RECEIVE_TIMEOUT})
      InternetSetOptionA(handle, option, &limit, sizeof limit);
  }

  HttpGetResult Abandoned() { return Failure(ERROR_INTERNET_OPERATION_CANCELLED); }

  HttpGetResult Perform() {
    HINTERNET session = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session) return Failure(GetLastError());
    {
      std::lock_guard<std::mutex> lock(ex_->mutex);
      if (ex_->abandoned) {
        InternetCloseHandle(session);
        return Abandoned();
      }
      ex_->session = session;
    }
    SetTimeouts(session);

    DWORD reuse = request_.reuseConnection ? INTERNET_FLAG_EXISTING_CONNECT : 0;
    connection_.Reset(InternetConnectA(session, request_.server.host.c_str(),
                                       static_cast<INTERNET_PORT>(request_.server.port), nullptr, nullptr,
                                       INTERNET_SERVICE_HTTP, reuse, 0));
    if (!connection_) return Failure(GetLastError());
    if (!Step()) return Abandoned();

    // RELOAD and NO_CACHE_WRITE keep WinINet's cache out of it: every
    // request reaches the server and every answer is the server's. Neither
    // adds a request header.
    httpRequest_.Reset(HttpOpenRequestA(connection_.Get(), "GET", request_.path.c_str(), "HTTP/1.0",
                                           nullptr, nullptr,
                                           INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | reuse, 0));
    if (!httpRequest_) return Failure(GetLastError());
    SetTimeouts(httpRequest_.Get());
    if (!Step()) return Abandoned();

    BOOL sent = HttpSendRequestA(httpRequest_.Get(), nullptr, 0, nullptr, 0);
    DWORD sendError = GetLastError();
    if (!Step()) return Abandoned();
    if (!sent) return Failure(sendError);

    HttpGetResult result;
    DWORD status = 0, size = sizeof status;
    if (!HttpQueryInfoA(httpRequest_.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                        nullptr))
      return Failure(GetLastError());
    result.status = static_cast<int>(status);
    if (status == HTTP_STATUS_OK) {
      unsigned long error = ReadBody(result.body);
      if (error) return Failure(error);
    }
    result.ok = true;
    return result;
  }

  // Reads the body into `body` (or hands it to onPiece); 0 or the failure.
  unsigned long ReadBody(std::string& body) {
    DWORD announced = 0, size = sizeof announced;
    bool hasLength = HttpQueryInfoA(httpRequest_.Get(), HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER,
                                    &announced, &size, nullptr) != FALSE;
    const bool streaming = static_cast<bool>(request_.onPiece);
    std::vector<char> buffer(request_.pieceSize ? request_.pieceSize : 1);
    unsigned long long total = 0;
    for (;;) {
      std::size_t want = buffer.size();
      if (!streaming) {
        if (body.size() >= request_.bodyLimit) return 0;  // the caller asked for no more
        want = std::min(want, request_.bodyLimit - body.size());
      }
      // A read waits until its whole buffer is filled; asking first what has
      // arrived keeps each wait to the next bytes, so a slow but steady
      // transfer makes progress and only a silent one meets the limit.
      DWORD available = 0;
      BOOL queried = InternetQueryDataAvailable(httpRequest_.Get(), &available, 0, 0);
      DWORD queryError = GetLastError();
      if (!Step()) return ERROR_INTERNET_OPERATION_CANCELLED;
      if (!queried) return queryError;
      if (available == 0) break;  // the end of the body
      DWORD got = 0;
      BOOL read = InternetReadFile(httpRequest_.Get(), buffer.data(),
                                   static_cast<DWORD>(std::min<std::size_t>(want, available)), &got);
      DWORD readError = GetLastError();
      if (!Step()) return ERROR_INTERNET_OPERATION_CANCELLED;
      if (!read) return readError;
      if (got == 0) break;
      total += got;
      if (streaming) {
        // Under the lock: once the caller has given up, no piece is handed
        // over, so nothing is written for a transfer that has ended.
        std::lock_guard<std::mutex> lock(ex_->mutex);
        if (ex_->abandoned) return ERROR_INTERNET_OPERATION_CANCELLED;
        if (!request_.onPiece(std::string_view(buffer.data(), got))) return ERROR_INTERNET_OPERATION_CANCELLED;
      } else {
        body.append(buffer.data(), got);
      }
    }
    if (hasLength && total < announced) return ERROR_INTERNET_CONNECTION_ABORTED;  // broke off
    return 0;
  }

  std::shared_ptr<Exchange> ex_;
  HttpGetRequest request_;
  fw::InternetHandle connection_;
  fw::InternetHandle httpRequest_;
};

// Gives up on the exchange: no further WinINet call starts, and closing the
// session makes the call that is blocked return.
void Abandon(Exchange& ex, std::unique_lock<std::mutex>& lock, unsigned long code) {
  ex.abandoned = true;
  ex.result = Failure(code);
  HINTERNET session = std::exchange(ex.session, nullptr);
  lock.unlock();
  if (session) InternetCloseHandle(session);
  lock.lock();
}

}  // namespace

// Connects an HttpCancel to the exchange it may end, for the exchange's life.
class HttpCancelScope {
 public:
  HttpCancelScope(const std::shared_ptr<HttpCancel>& cancel, std::function<void()> onCancel) : cancel_(cancel) {
    if (!cancel_) return;
    std::lock_guard<std::mutex> lock(cancel_->mutex_);
    cancel_->onCancel_ = std::move(onCancel);
  }
  ~HttpCancelScope() {
    if (!cancel_) return;
    std::lock_guard<std::mutex> lock(cancel_->mutex_);
    cancel_->onCancel_ = nullptr;
  }
  HttpCancelScope(const HttpCancelScope&) = delete;
  HttpCancelScope& operator=(const HttpCancelScope&) = delete;

 private:
  std::shared_ptr<HttpCancel> cancel_;
};

void HttpCancel::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  if (onCancel_) onCancel_();
}

bool HttpCancel::Cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

HttpGetResult HttpGet(const HttpGetRequest& request) {
  auto ex = std::make_shared<Exchange>();
  if (request.cancel && request.cancel->Cancelled()) return Failure(ERROR_INTERNET_OPERATION_CANCELLED);
  HttpCancelScope scope(request.cancel, [ex] {
    std::lock_guard<std::mutex> lock(ex->mutex);
    ex->cancelled = true;
    ex->changed.notify_all();
  });
  std::thread([worker = std::make_shared<Transfer>(ex, request)] { worker->Run(); }).detach();

  const auto limit = std::chrono::milliseconds(request.waitLimitMs);
  std::unique_lock<std::mutex> lock(ex->mutex);
  while (!ex->finished && !ex->abandoned) {
    if (ex->cancelled) {
      Abandon(*ex, lock, ERROR_INTERNET_OPERATION_CANCELLED);
    } else if (Clock::now() - ex->lastProgress >= limit) {
      Abandon(*ex, lock, ERROR_INTERNET_TIMEOUT);
    } else {
      ex->changed.wait_until(lock, ex->lastProgress + limit);
    }
  }
  if (ex->abandoned) ex->changed.wait_for(lock, kWorkerGrace, [&] { return ex->finished; });
  return ex->result;
}

std::string InternetErrorText(unsigned long code) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           GetModuleHandleA("wininet.dll"), code, 0, text, sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  if (!s.empty()) return s;
  // Texts Wine's WinINet lacks for failures a broken connection produces.
  switch (code) {
    case ERROR_INTERNET_CONNECTION_RESET: return "The connection with the server has been reset.";
    case ERROR_HTTP_INVALID_SERVER_RESPONSE: return "The server response could not be parsed.";
    default: return "Internet error " + std::to_string(code) + ".";
  }
}
