// HttpGet against the stand-in web service: what goes over the wire, what
// comes back, and that every way a server can misbehave ends as a failure
// within the wait limit.
#include "shared/HttpGet.h"

#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/standins/webservice/WebService.h"

using standin::WebReply;
using standin::WebService;
using Clock = std::chrono::steady_clock;

namespace {

HttpGetRequest RequestTo(const WebService& service, const std::string& path) {
  HttpGetRequest r;
  r.server = {"127.0.0.1", service.Port()};
  r.path = path;
  r.pieceSize = 255;
  r.bodyLimit = 255;
  r.waitLimitMs = 5000;
  return r;
}

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(HttpGetTest, SendsAPlainHttp10GetAndAnswersStatusAndBody) {
  WebService service;
  struct Case {
    WebReply reply;
    int status;
    std::string body;
  } cases[] = {
      {WebReply::Ok("42$"), 200, "42$"},
      {WebReply::Ok(""), 200, ""},
      {WebReply::Ok(std::string(600, 'a')), 200, std::string(255, 'a')},  // only what was asked for
      {WebReply::Status(500, "oops"), 500, ""},                            // no body read but for 200
      {WebReply::Status(404), 404, ""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string path = "/case" + std::to_string(i) + "?a=b_c&d=%26";
    service.Route(path, cases[i].reply);
    HttpGetResult r = HttpGet(RequestTo(service, path));
    EXPECT_TRUE(r.ok) << i << ": " << r.errorText;
    EXPECT_EQ(r.status, cases[i].status) << i;
    EXPECT_EQ(r.body, cases[i].body) << i;
  }
  auto requests = service.Requests();
  ASSERT_EQ(requests.size(), std::size(cases));
  EXPECT_EQ(requests[0].line, "GET /case0?a=b_c&d=%26 HTTP/1.0");
  EXPECT_EQ(requests[0].Header("User-Agent"), "My Session");
  // Nothing but what WinINet itself must send.
  for (const char* header : {"Pragma", "Cache-Control", "Cookie", "Accept", "Content-Length"})
    EXPECT_EQ(requests[0].Header(header), std::nullopt) << header << " in\n" << requests[0].head;
}

TEST(HttpGetTest, ReachesTheServerEveryTimeForTheSamePath) {
  WebService service;
  service.Route("/same", {WebReply::Ok("1$"), WebReply::Ok("2$")});
  EXPECT_EQ(HttpGet(RequestTo(service, "/same")).body, "1$");
  EXPECT_EQ(HttpGet(RequestTo(service, "/same")).body, "2$");  // not an answer from a cache
  EXPECT_EQ(service.Requests().size(), 2u);
}

TEST(HttpGetTest, EveryMisbehaviourEndsAsAFailureWithTheSystemsText) {
  WebService service;
  service.Route("/drop", WebReply::Dropped());
  service.Route("/cut", WebReply::CutOff(std::string(200, 'x'), 50));
  service.Route("/stall", WebReply::Stalled());
  WebReply late = WebReply::Ok("late$");
  late.delayMs = 4000;
  service.Route("/late", late);

  int closedPort = 0;
  {
    WebService gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* what;
    std::string path;
    int port;
    unsigned waitLimitMs;
  } cases[] = {
      {"dropped connection", "/drop", service.Port(), 5000},
      {"body broken off", "/cut", service.Port(), 5000},
      {"stalled server", "/stall", service.Port(), 1500},
      {"reply later than the limit", "/late", service.Port(), 1500},
      {"nobody listening", "/x", closedPort, 5000},
  };
  for (const auto& c : cases) {
    HttpGetRequest request = RequestTo(service, c.path);
    request.server.port = c.port;
    request.waitLimitMs = c.waitLimitMs;
    auto start = Clock::now();
    HttpGetResult r = HttpGet(request);
    long long took = MillisecondsSince(start);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.error, 0u) << c.what;
    EXPECT_FALSE(r.errorText.empty()) << c.what;
    EXPECT_EQ(r.body, "") << c.what;
    // Closing the session frees the blocked call at once: the worker is
    // back well before the two seconds the caller would grant it.
    EXPECT_LT(took, c.waitLimitMs + 1500) << c.what;
    std::printf("%-28s error %lu \"%s\" after %lld ms\n", c.what, r.error, r.errorText.c_str(), took);
  }
}

TEST(HttpGetTest, StreamsTheWholeBodyAndStopsWhenTheReceiverSaysSo) {
  WebService service;
  WebReply slow = WebReply::Ok(std::string(3000, 'q'));
  slow.pieceSize = 700;
  slow.pieceDelayMs = 30;
  service.Route("/file", slow);
  service.Route("/cut", WebReply::CutOff(std::string(3000, 'c'), 1500));
  WebReply trickle = WebReply::Ok(std::string(2000, 't'));
  trickle.pieceSize = 100;
  trickle.pieceDelayMs = 100;
  service.Route("/trickle", trickle);

  std::string received;
  size_t largestPiece = 0;
  HttpGetRequest request = RequestTo(service, "/file");
  request.pieceSize = 1024;
  request.onPiece = [&](std::string_view piece) {
    received.append(piece);
    largestPiece = std::max(largestPiece, piece.size());
    return true;
  };
  HttpGetResult r = HttpGet(request);
  EXPECT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(received, std::string(3000, 'q'));
  EXPECT_LE(largestPiece, 1024u);
  EXPECT_EQ(r.body, "");

  // The limit bounds each wait, not the whole transfer: two seconds of
  // steady trickle pass a one-second limit.
  received.clear();
  request.path = "/trickle";
  request.waitLimitMs = 1000;
  r = HttpGet(request);
  EXPECT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(received, std::string(2000, 't'));

  received.clear();
  request.path = "/cut";
  r = HttpGet(request);
  EXPECT_FALSE(r.ok);  // a short body is a broken transfer, not a small file
  EXPECT_LE(received.size(), 1500u);

  int pieces = 0;
  request.path = "/file";
  request.onPiece = [&](std::string_view) { return ++pieces < 2; };
  r = HttpGet(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(pieces, 2);
}

TEST(HttpGetTest, CancelEndsAWaitAtOnceAndNoPieceArrivesAfterwards) {
  WebService service;
  WebReply slow = WebReply::Ok(std::string(100000, 's'));
  slow.pieceSize = 1000;
  slow.pieceDelayMs = 50;
  service.Route("/slow", slow);
  service.Route("/stall", WebReply::Stalled());

  for (const char* path : {"/stall", "/slow"}) {
    auto cancel = std::make_shared<HttpCancel>();
    std::atomic<bool> returned{false};
    std::atomic<int> piecesAfterReturn{0};
    HttpGetRequest request = RequestTo(service, path);
    request.waitLimitMs = 20000;
    request.onPiece = [&](std::string_view) {
      if (returned) ++piecesAfterReturn;
      return true;
    };
    request.cancel = cancel;
    std::thread canceller([cancel] {
      Sleep(400);
      cancel->Cancel();
    });
    auto start = Clock::now();
    HttpGetResult r = HttpGet(request);
    returned = true;
    long long took = MillisecondsSince(start);
    canceller.join();
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.error, static_cast<unsigned long>(ERROR_INTERNET_OPERATION_CANCELLED)) << path;
    EXPECT_LT(took, 1500) << path;
    Sleep(300);
    EXPECT_EQ(piecesAfterReturn, 0) << path;
  }
  auto cancelled = std::make_shared<HttpCancel>();
  cancelled->Cancel();
  HttpGetRequest request = RequestTo(service, "/slow");
  request.cancel = cancelled;
  EXPECT_EQ(HttpGet(request).error, static_cast<unsigned long>(ERROR_INTERNET_OPERATION_CANCELLED));
}

}  // namespace
