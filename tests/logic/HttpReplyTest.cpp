// The reader of replies from servers we do not trust: every shape a broken
// or hostile server may send, fed whole and fed a byte at a time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "logic/web/HttpReply.h"

using logic::HttpReplyProblem;
using logic::HttpReplyReader;
using State = HttpReplyReader::State;

namespace {

struct Read {
  State state;
  HttpReplyProblem problem;
  int status;
  std::string body;
};

Read ReadReply(const std::string& bytes, std::size_t piece, bool close) {
  HttpReplyReader reader;
  std::string body;
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.Feed(std::string_view(bytes).substr(at, piece), &body);
  if (close) reader.Close();
  return {reader.state(), reader.problem(), reader.status(), body};
}

TEST(HttpReplyTest, EveryReplyShapeHasOneVerdictHoweverItArrives) {
  struct Case {
    const char* what;
    std::string bytes;
    State state;  // after the server closed
    HttpReplyProblem problem;
    int status;
    std::string body;
  } cases[] = {
      {"plain 200", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n42$", State::Done, HttpReplyProblem::None, 200, "42$"},
      {"bare line ends", "HTTP/1.1 200 OK\nContent-Length: 3\n\n42$", State::Done, HttpReplyProblem::None, 200, "42$"},
      {"no reason phrase", "HTTP/1.0 404\r\n\r\n", State::Done, HttpReplyProblem::None, 404, ""},
      {"body up to the close", "HTTP/1.0 200 OK\r\n\r\n7$x$", State::Done, HttpReplyProblem::None, 200, "7$x$"},
      {"nothing past the length", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n42$EVIL", State::Done,
       HttpReplyProblem::None, 200, "42$"},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n42\r\n1;x=y\r\n$\r\n0\r\nT: 1\r\n\r\n",
       State::Done, HttpReplyProblem::None, 200, "42$"},
      {"redirect is a status", "HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/\r\n\r\n", State::Done,
       HttpReplyProblem::None, 302, ""},
      {"closed without a byte", "", State::Failed, HttpReplyProblem::NoReply, 0, ""},
      {"garbage first line", "garbage\r\n\r\n99$", State::Failed, HttpReplyProblem::NoStatusLine, 0, ""},
      {"no status line", "99$", State::Failed, HttpReplyProblem::NoStatusLine, 0, ""},
      {"HTTP/2 line", "HTTP/2 200\r\n\r\n99$", State::Failed, HttpReplyProblem::NoStatusLine, 0, ""},
      {"status not a number", "HTTP/1.0 abc OK\r\n\r\n99$", State::Failed, HttpReplyProblem::BadStatus, 0, ""},
      {"status below 100", "HTTP/1.0 099 Odd\r\n\r\n99$", State::Failed, HttpReplyProblem::BadStatus, 0, ""},
      {"status above 599", "HTTP/1.0 600 Odd\r\n\r\n99$", State::Failed, HttpReplyProblem::BadStatus, 0, ""},
      {"four-digit status", "HTTP/1.0 2000 OK\r\n\r\n99$", State::Failed, HttpReplyProblem::BadStatus, 0, ""},
      {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZZZ\r\n99$\r\n0\r\n\r\n", State::Failed,
       HttpReplyProblem::BadChunk, 200, ""},
      {"chunk longer than said", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n99$\r\n0\r\n\r\n",
       State::Failed, HttpReplyProblem::BadChunk, 200, "99"},
      {"chunks never end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n99$\r\n", State::Failed,
       HttpReplyProblem::Incomplete, 200, "99$"},
      {"overlong chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFFF\r\n",
       State::Failed, HttpReplyProblem::BadChunk, 200, ""},
      {"length beyond any number", "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n99$",
       State::Failed, HttpReplyProblem::BadContentLength, 200, ""},
      {"length not a number", "HTTP/1.0 200 OK\r\nContent-Length: 3x\r\n\r\n99$", State::Failed,
       HttpReplyProblem::BadContentLength, 200, ""},
      {"negative length", "HTTP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n99$", State::Failed,
       HttpReplyProblem::BadContentLength, 200, ""},
      {"two lengths", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n99$", State::Failed,
       HttpReplyProblem::BadContentLength, 200, ""},
      {"body shorter than its length", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n99$", State::Failed,
       HttpReplyProblem::Incomplete, 200, "99$"},
      {"head never ends", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\n", State::Failed, HttpReplyProblem::Incomplete,
       200, ""},
      {"header without a colon", "HTTP/1.0 200 OK\r\nnonsense\r\n\r\n99$", State::Failed,
       HttpReplyProblem::BadHeader, 200, ""},
      {"folded header", "HTTP/1.0 200 OK\r\nX: a\r\n b\r\n\r\n99$", State::Failed, HttpReplyProblem::BadHeader, 200,
       ""},
      {"unknown transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n99$", State::Failed,
       HttpReplyProblem::BadTransferEncoding, 200, ""},
  };
  for (const auto& c : cases) {
    for (std::size_t piece : {c.bytes.size() + 1, std::size_t{1}}) {
      Read r = ReadReply(c.bytes, piece, true);
      EXPECT_EQ(r.state, c.state) << c.what << " in pieces of " << piece;
      EXPECT_EQ(r.problem, c.problem) << c.what << " in pieces of " << piece;
      EXPECT_EQ(r.status, c.status) << c.what;
      EXPECT_EQ(r.body, c.body) << c.what;
    }
  }
}

TEST(HttpReplyTest, AReplyWithALengthEndsWithoutWaitingForTheClose) {
  Read r = ReadReply("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n42$", 1, false);
  EXPECT_EQ(r.state, State::Done);
  // A non-HTTP first line fails as soon as its first bytes arrive.
  EXPECT_EQ(ReadReply("X", 1, false).state, State::Failed);
  EXPECT_EQ(ReadReply("HTTP/1.", 1, false).state, State::Head);
}

TEST(HttpReplyTest, AHeadBeyondTheLimitIsRefused) {
  std::string head = "HTTP/1.0 200 OK\r\n";
  while (head.size() <= logic::kMaxReplyHead) head += "X-Filler: " + std::string(100, 'f') + "\r\n";
  Read r = ReadReply(head + "\r\n42$", 4096, true);
  EXPECT_EQ(r.problem, HttpReplyProblem::HeadTooLong);
}

}  // namespace
