// Reads an HTTP/1.x reply as its bytes arrive from a server we do not
// trust: the status line, the headers, then the body as the headers frame
// it (Content-Length, chunked, or up to the close). Anything that is not a
// well-formed reply is a failure with a named problem, never a guess: a
// first line that is not "HTTP/1.x NNN", a status outside 100-599, a length
// that is not a plain decimal number, a chunk size that is not hex, a body
// that ends early. Bytes past the announced length are never body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace logic {

enum class HttpReplyProblem {
  None,
  NoReply,             // the connection closed before a single byte
  NoStatusLine,        // the first line is not "HTTP/1.x NNN ..."
  BadStatus,           // a status that is not three digits in 100-599
  BadHeader,           // a header line without a name and a colon, or a folded line
  HeadTooLong,         // status line and headers beyond kMaxReplyHead
  BadContentLength,    // not a plain decimal number, too large, or two different ones
  BadTransferEncoding, // a transfer coding other than chunked
  BadChunk,            // a chunk size line or a chunk end that is not well formed
  Incomplete,          // the connection closed before the head or the body was whole
};

constexpr std::size_t kMaxReplyHead = 64 * 1024;

class HttpReplyReader {
 public:
  enum class State { Head, Body, Done, Failed };

  // Takes the next bytes received. Body bytes decoded from them are
  // appended to `body`. Bytes after the end of the reply are ignored.
  void Feed(std::string_view bytes, std::string* body);
  // The server closed the connection: a body read up to the close ends
  // here, anything unfinished is Incomplete.
  void Close();

  State state() const { return state_; }
  bool HeadDone() const { return state_ == State::Body || state_ == State::Done; }
  HttpReplyProblem problem() const { return problem_; }
  // The status of the status line once it has been read (0 before); final
  // only once HeadDone().
  int status() const { return status_; }
  // The announced body length, when the reply gives one and is not chunked.
  std::optional<std::uint64_t> contentLength() const { return chunked_ ? std::nullopt : length_; }

 private:
  enum class Chunk { Size, Data, DataEnd, Trailer };

  void Fail(HttpReplyProblem problem);
  // Takes one complete line (without its line end) of the head.
  void HeadLine(std::string_view line);
  void Header(std::string_view name, std::string_view value);
  void EndOfHead();
  // Body bytes; returns how many of `bytes` were used.
  std::size_t BodyBytes(std::string_view bytes, std::string* body);
  std::size_t ChunkedBytes(std::string_view bytes, std::string* body);
  void ChunkLine(std::string_view line);

  State state_ = State::Head;
  HttpReplyProblem problem_ = HttpReplyProblem::None;
  bool anyBytes_ = false;
  std::string line_;          // the line being gathered (head, chunk size, trailer)
  std::size_t headBytes_ = 0;
  bool statusSeen_ = false;
  int status_ = 0;
  std::optional<std::uint64_t> length_;
  bool chunked_ = false;
  Chunk chunk_ = Chunk::Size;
  std::uint64_t remaining_ = 0;  // body bytes still to come (length or current chunk)
};

}  // namespace logic
