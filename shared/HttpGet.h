// One HTTP GET over WinINet, the way both programs talk to the vendor's web
// server: agent "My Session", the system's preconfigured access (its proxy
// settings), HTTP/1.0, no extra headers, no body; the status, then for
// status 200 the body.
//
// Every wait is bounded by our own watchdog. WinINet's receive time-out does
// not fire under Wine against a server that accepts and then says nothing,
// so the exchange runs on a worker thread while the caller waits; when no
// step has progressed for `waitLimitMs` (or the exchange is cancelled) the
// caller closes the session handle, which makes the blocked WinINet call
// return, and the exchange ends as a failure. A caller therefore never waits
// much longer than the limit, whatever the server does.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "logic/web/ServerAddress.h"

// Lets another thread end a running HttpGet, as a Cancel button does. Hold
// it in a shared_ptr: the UI thread cancels while a worker waits.
class HttpCancel {
 public:
  void Cancel();
  bool Cancelled() const;

 private:
  friend class HttpCancelScope;
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  std::function<void()> onCancel_;
};

struct HttpGetRequest {
  logic::ServerAddress server;
  std::string path;                 // sent as given: the caller encodes it
  bool reuseConnection = false;     // INTERNET_FLAG_EXISTING_CONNECT
  std::size_t pieceSize = 1024;     // bytes asked for by one read
  std::size_t bodyLimit = 255;      // reading stops once the body holds this many bytes
  // When set, the whole body goes here piece by piece instead of into
  // `body` (bodyLimit does not apply). It is never called after HttpGet has
  // returned; answering false stops the transfer as a failure.
  std::function<bool(std::string_view piece)> onPiece;
  unsigned waitLimitMs = 20000;     // longest wait for any one step
  std::shared_ptr<HttpCancel> cancel;
};

struct HttpGetResult {
  bool ok = false;          // a status came back, and for 200 the body, without a failure
  int status = 0;
  std::string body;         // status 200 only
  unsigned long error = 0;  // on failure: the system's error code
  std::string errorText;    // on failure: the system's text for it
};

// A body that ends before its announced Content-Length is a failure (the
// transfer broke off), never a short success.
HttpGetResult HttpGet(const HttpGetRequest& request);

// The system's text for a WinINet or Windows error code.
std::string InternetErrorText(unsigned long code);
