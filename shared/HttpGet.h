// One HTTP GET, the way both programs talk to the vendor's web server:
// agent "My Session", HTTP/1.0, no extra headers, no body; the status, then
// for status 200 the body.
//
// The exchange speaks HTTP itself over a socket and reads the reply with
// logic/web/HttpReply, because the replies are outside input: only a reply
// with a valid "HTTP/1.x NNN" status line counts, a malformed length or
// chunk is a failure, nothing past the announced length is read, and
// redirects are never followed (a 3xx is just a status that is not 200).
// Like the system's own internet functions, the exchange goes through the
// user's preconfigured proxy (Internet Settings) unless it bypasses the
// host (logic/web/ProxyRule.h); automatic proxy scripts are not run.
// The path is sent exactly as given, except that bytes a request line
// cannot carry are percent-encoded (logic/web/RequestTarget.h).
//
// Every wait is bounded twice: no step may wait longer than `waitLimitMs`
// for the next bytes, and the whole exchange ends by `overallLimitMs`
// (which, for a long download, grows with the announced size at
// `minimumBytesPerSecond`). A server that drips a byte now and then cannot
// hold the caller beyond the overall limit.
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
  mutable std::mutex mutex_;
  bool cancelled_ = false;
};

struct HttpGetRequest {
  logic::ServerAddress server;
  std::string path;                 // sent as given but for bytes a request line cannot carry
  bool reuseConnection = false;     // kept for callers; every exchange has its own connection
  std::size_t pieceSize = 1024;     // bytes asked for by one read
  std::size_t bodyLimit = 255;      // reading stops once the body holds this many bytes
  // When set, the whole body goes here piece by piece instead of into
  // `body` (bodyLimit does not apply). It is never called after HttpGet has
  // returned; answering false stops the transfer as a failure.
  std::function<bool(std::string_view piece)> onPiece;
  unsigned waitLimitMs = 20000;     // longest wait for any one step
  unsigned overallLimitMs = 30000;  // the whole exchange, from connecting to the last byte
  // When set, a 200 reply that announces its length may take longer than
  // overallLimitMs: as long as this rate needs for the announced bytes on top.
  unsigned minimumBytesPerSecond = 0;
  std::shared_ptr<HttpCancel> cancel;
};

struct HttpGetResult {
  bool ok = false;          // a valid status came back, and for 200 the body, without a failure
  int status = 0;
  std::string body;         // status 200 only
  unsigned long error = 0;  // on failure: the system's error code
  std::string errorText;    // on failure: the system's text for it
};

// A body that ends before its announced Content-Length is a failure (the
// transfer broke off), never a short success. Failures carry WinINet's
// error codes (ERROR_INTERNET_TIMEOUT, ERROR_INTERNET_OPERATION_CANCELLED,
// ERROR_HTTP_INVALID_SERVER_RESPONSE, ...) and the system's texts for them.
HttpGetResult HttpGet(const HttpGetRequest& request);

// The system's text for a WinINet or Windows error code.
std::string InternetErrorText(unsigned long code);
