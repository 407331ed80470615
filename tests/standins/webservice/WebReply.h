// One scripted answer of the stand-in vendor web service, and the script
// file the stand-in program reads. Plain C++ (no <windows.h>): the script
// reader is tested on its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct WebReply {
  enum class Ending {
    Complete,  // status line, headers and the whole body, then a clean close
    Drop,      // the connection is reset before anything is sent
    CutBody,   // headers announce the whole body, only `cutAfter` bytes follow, then a clean close
    Stall,     // nothing is sent and the connection stays open until the service stops
    Raw,       // `body` is sent as it stands, head included (pieces apply), then a clean close
  };

  int status = 200;
  std::string body;
  std::string contentType = "text/html";
  unsigned delayMs = 0;       // wait before the reply starts
  Ending ending = Ending::Complete;
  std::size_t cutAfter = 0;   // CutBody only
  std::size_t pieceSize = 0;  // body sent in pieces of this size (0: in one go)
  unsigned pieceDelayMs = 0;  // pause between pieces, for slow transfers

  static WebReply Ok(std::string body);
  static WebReply Status(int status, std::string body = {});
  static WebReply Dropped();
  static WebReply Stalled();
  static WebReply CutOff(std::string body, std::size_t sentBytes);

  // Replies that no well-behaved server sends, for the tests of what the
  // programs accept: whatever bytes a broken or hostile server may write.
  static WebReply Raw(std::string bytes);
  // `bytes` one at a time, a pause of `intervalMs` before each.
  static WebReply Drip(std::string bytes, unsigned intervalMs);
  // A 200 whose body is chunked: `chunkedBody` is sent as it stands after
  // the head, well-formed or not.
  static WebReply Chunked(const std::string& chunkedBody);
  // A 302 to `location`.
  static WebReply Redirect(const std::string& location);
};

// A request as the service saw it.
struct ReceivedRequest {
  std::string line;  // the request line exactly as received, without its line end
  std::string head;  // request line and headers exactly as received
  // The request target of the line ("/mw/mwreg.asp?fname=..."), empty when
  // the line is not "METHOD target VERSION".
  std::string Target() const;
  // The value of the first header named `name` (case-insensitive), trimmed.
  std::optional<std::string> Header(std::string_view name) const;
};

// One line of a script file: requests whose target begins with `prefix` get
// `reply` (several lines with one prefix are answered in turn).
struct ScriptRoute {
  std::string prefix;
  WebReply reply;
  std::string bodyFile;  // when set, the body is this file's contents
};

// Reads a script, one route per line:
//   <prefix> <status | drop | stall | raw> [delay=<ms>] [cut=<bytes>]
//            [pieces=<bytes>/<ms>] [type=<content type>] [file=<path>] [body=<text>]
// "body=" takes the rest of the line, with \n, \r, \t, \\ and \xHH escapes;
// with "raw" the body is the whole reply, status line and headers included.
// The mwwebservice program puts its own "127.0.0.1:<port>" for "{server}".
// Blank lines and lines starting with '#' are skipped. A bad line makes the
// whole script invalid; `error` then names the line.
std::optional<std::vector<ScriptRoute>> ParseScript(std::string_view text, std::string* error);

}  // namespace standin
