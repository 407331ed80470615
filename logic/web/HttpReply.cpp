#include "logic/web/HttpReply.h"

#include <algorithm>

#include "logic/text/Ascii.h"

namespace logic {
namespace {

constexpr std::string_view kVersionPrefix = "HTTP/1.";
constexpr std::size_t kMaxChunkLine = 4096;
// Far beyond any reply of the vendor's service; keeps the arithmetic safe.
constexpr std::uint64_t kMaxBodyLength = std::uint64_t{1} << 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "HTTP/1.x NNN" optionally followed by a blank and a reason; the status, or
// 0 for a line that is not one.
int ParseStatusLine(std::string_view line, HttpReplyProblem* problem) {
  if (line.size() < kVersionPrefix.size() + 2 || line.substr(0, kVersionPrefix.size()) != kVersionPrefix ||
      !IsDigit(line[kVersionPrefix.size()]) || line[kVersionPrefix.size() + 1] != ' ') {
    *problem = HttpReplyProblem::NoStatusLine;
    return 0;
  }
  std::string_view code = line.substr(kVersionPrefix.size() + 2);
  if (code.size() < 3 || !IsDigit(code[0]) || !IsDigit(code[1]) || !IsDigit(code[2]) ||
      (code.size() > 3 && code[3] != ' ')) {
    *problem = HttpReplyProblem::BadStatus;
    return 0;
  }
  int status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
  if (status < 100 || status > 599) {
    *problem = HttpReplyProblem::BadStatus;
    return 0;
  }
  return status;
}

std::optional<std::uint64_t> ParseLength(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > kMaxBodyLength) return std::nullopt;
  }
  return value;
}

}  // namespace

void HttpReplyReader::Fail(HttpReplyProblem problem) {
  state_ = State::Failed;
  problem_ = problem;
  line_.clear();
}

void HttpReplyReader::Feed(std::string_view bytes, std::string* body) {
  if (!bytes.empty()) anyBytes_ = true;
  while (!bytes.empty() && (state_ == State::Head || state_ == State::Body)) {
    if (state_ == State::Body) {
      bytes.remove_prefix(BodyBytes(bytes, body));
      continue;
    }
    std::size_t eol = bytes.find('\n');
    std::string_view piece = bytes.substr(0, eol == std::string_view::npos ? bytes.size() : eol);
    headBytes_ += piece.size() + (eol == std::string_view::npos ? 0 : 1);
    if (headBytes_ > kMaxReplyHead) return Fail(HttpReplyProblem::HeadTooLong);
    line_.append(piece);
    // A first line that cannot become a status line fails at once, without
    // waiting for a line end that may never come.
    if (!statusSeen_) {
      std::size_t n = std::min(line_.size(), kVersionPrefix.size());
      if (line_.compare(0, n, kVersionPrefix, 0, n) != 0) return Fail(HttpReplyProblem::NoStatusLine);
    }
    if (eol == std::string_view::npos) return;
    bytes.remove_prefix(eol + 1);
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    std::string line = std::move(line_);
    line_.clear();
    HeadLine(line);
  }
}

void HttpReplyReader::HeadLine(std::string_view line) {
  if (!statusSeen_) {
    statusSeen_ = true;
    HttpReplyProblem problem = HttpReplyProblem::None;
    status_ = ParseStatusLine(line, &problem);
    if (problem != HttpReplyProblem::None) Fail(problem);
    return;
  }
  if (line.empty()) return EndOfHead();
  // Folded lines are obsolete and a way to smuggle a second meaning.
  if (line.front() == ' ' || line.front() == '\t') return Fail(HttpReplyProblem::BadHeader);
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || TrimBlanks(line.substr(0, colon)).size() != colon)
    return Fail(HttpReplyProblem::BadHeader);
  Header(line.substr(0, colon), TrimBlanks(line.substr(colon + 1)));
}

void HttpReplyReader::Header(std::string_view name, std::string_view value) {
  if (EqualsNoCase(name, "Content-Length")) {
    std::optional<std::uint64_t> length = ParseLength(value);
    if (!length || (length_ && *length_ != *length)) return Fail(HttpReplyProblem::BadContentLength);
    length_ = length;
  } else if (EqualsNoCase(name, "Transfer-Encoding")) {
    if (EqualsNoCase(value, "chunked"))
      chunked_ = true;
    else if (!EqualsNoCase(value, "identity"))
      Fail(HttpReplyProblem::BadTransferEncoding);
  }
}

void HttpReplyReader::EndOfHead() {
  const bool noBody = status_ < 200 || status_ == 204 || status_ == 304;
  if (noBody || (!chunked_ && length_ && *length_ == 0)) {
    state_ = State::Done;
    return;
  }
  state_ = State::Body;
  remaining_ = chunked_ ? 0 : length_.value_or(0);
}

std::size_t HttpReplyReader::BodyBytes(std::string_view bytes, std::string* body) {
  if (chunked_) return ChunkedBytes(bytes, body);
  if (!length_) {  // up to the close
    body->append(bytes);
    return bytes.size();
  }
  std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, bytes.size()));
  body->append(bytes.substr(0, take));
  remaining_ -= take;
  if (remaining_ == 0) state_ = State::Done;
  return bytes.size();  // what follows the announced length is not ours to read
}

std::size_t HttpReplyReader::ChunkedBytes(std::string_view bytes, std::string* body) {
  if (chunk_ == Chunk::Data) {
    std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, bytes.size()));
    body->append(bytes.substr(0, take));
    remaining_ -= take;
    if (remaining_ == 0) chunk_ = Chunk::DataEnd;
    return take;
  }
  std::size_t eol = bytes.find('\n');
  std::string_view piece = bytes.substr(0, eol == std::string_view::npos ? bytes.size() : eol);
  line_.append(piece);
  if (line_.size() > kMaxChunkLine) {
    Fail(HttpReplyProblem::BadChunk);
    return bytes.size();
  }
  if (eol == std::string_view::npos) return bytes.size();
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  std::string line = std::move(line_);
  line_.clear();
  ChunkLine(line);
  return eol + 1;
}

void HttpReplyReader::ChunkLine(std::string_view line) {
  switch (chunk_) {
    case Chunk::Size: {
      std::uint64_t size = 0;
      std::size_t digits = 0;
      for (; digits < line.size() && HexValue(line[digits]) >= 0; ++digits) {
        size = size * 16 + static_cast<std::uint64_t>(HexValue(line[digits]));
        if (size > kMaxBodyLength) return Fail(HttpReplyProblem::BadChunk);
      }
      std::string_view rest = TrimBlanks(line.substr(digits));
      if (digits == 0 || (!rest.empty() && rest.front() != ';')) return Fail(HttpReplyProblem::BadChunk);
      remaining_ = size;
      chunk_ = size == 0 ? Chunk::Trailer : Chunk::Data;
      return;
    }
    case Chunk::DataEnd:
      if (!line.empty()) return Fail(HttpReplyProblem::BadChunk);
      chunk_ = Chunk::Size;
      return;
    case Chunk::Trailer:
      if (line.empty()) state_ = State::Done;
      return;
    case Chunk::Data: return;  // not reached: data is not read by lines
  }
}

void HttpReplyReader::Close() {
  if (state_ == State::Head) return Fail(anyBytes_ ? HttpReplyProblem::Incomplete : HttpReplyProblem::NoReply);
  if (state_ != State::Body) return;
  if (!chunked_ && !length_) {
    state_ = State::Done;
    return;
  }
  Fail(HttpReplyProblem::Incomplete);
}

}  // namespace logic
