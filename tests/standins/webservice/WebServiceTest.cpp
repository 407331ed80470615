// The stand-in web service, seen from a raw socket client: what it records
// and what goes over the wire for each kind of scripted reply.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/standins/webservice/WebService.h"

using standin::ReceivedRequest;
using standin::WebReply;
using standin::WebService;

namespace {

struct Exchange {
  std::string received;
  bool cleanEnd = false;  // the server closed normally (not reset, not timed out)
  bool timedOut = false;
};

class Winsock {
 public:
  Winsock() { WSAStartup(MAKEWORD(2, 2), &data_); }
  ~Winsock() { WSACleanup(); }

 private:
  WSADATA data_{};
};

// Sends `request` raw and reads until the server closes or `waitMs` passes.
Exchange Talk(int port, const std::string& request, DWORD waitMs = 5000) {
  Winsock winsock;
  Exchange ex;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&waitMs), sizeof waitMs);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<u_short>(port));
  if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    closesocket(s);
    return ex;
  }
  send(s, request.data(), static_cast<int>(request.size()), 0);
  for (;;) {
    char buf[4096];
    int n = recv(s, buf, sizeof buf, 0);
    if (n > 0) {
      ex.received.append(buf, static_cast<size_t>(n));
      continue;
    }
    ex.cleanEnd = n == 0;
    ex.timedOut = n < 0 && WSAGetLastError() == WSAETIMEDOUT;
    break;
  }
  closesocket(s);
  return ex;
}

std::string Get(const std::string& target) {
  return "GET " + target + " HTTP/1.0\r\nUser-Agent: My Session\r\nHost: 127.0.0.1\r\n\r\n";
}

std::string BodyOf(const std::string& response) {
  size_t at = response.find("\r\n\r\n");
  return at == std::string::npos ? std::string() : response.substr(at + 4);
}

TEST(WebServiceTest, RecordsRequestLinesExactlyAndRoutesByLongestPrefix) {
  WebService service;
  ASSERT_TRUE(service.Listening());
  service.Route("/mw/", WebReply::Ok("general"));
  service.Route("/mw/mwreg.asp", {WebReply::Status(500, "first"), WebReply::Ok("42$")});

  struct Case {
    std::string target;
    std::string statusLine;
    std::string body;
  } cases[] = {
      {"/mw/mwreg.asp?fname=Jo%26x&b=a_b", "HTTP/1.0 500 Internal Server Error", "first"},
      {"/mw/mwreg.asp?again", "HTTP/1.0 200 OK", "42$"},
      {"/mw/mwreg.asp?third", "HTTP/1.0 200 OK", "42$"},  // the last reply repeats
      {"/mw/getskin.asp?type=week&uid=0", "HTTP/1.0 200 OK", "general"},
      {"/other", "HTTP/1.0 404 Not Found", "<html><body>Not Found</body></html>"},
  };
  for (const auto& c : cases) {
    Exchange ex = Talk(service.Port(), Get(c.target));
    EXPECT_EQ(ex.received.substr(0, ex.received.find("\r\n")), c.statusLine) << c.target;
    EXPECT_EQ(BodyOf(ex.received), c.body) << c.target;
    EXPECT_NE(ex.received.find("Content-Length: " + std::to_string(c.body.size()) + "\r\n"), std::string::npos);
    EXPECT_TRUE(ex.cleanEnd) << c.target;
  }
  auto requests = service.Requests();
  ASSERT_EQ(requests.size(), std::size(cases));
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].line, "GET " + cases[i].target + " HTTP/1.0");
    EXPECT_EQ(requests[i].Target(), cases[i].target);
  }
  EXPECT_EQ(requests[0].Header("user-agent"), "My Session");
  EXPECT_EQ(requests[0].Header("Accept"), std::nullopt);
}

TEST(WebServiceTest, DroppedCutAndStalledRepliesEndAsScripted) {
  WebService service;
  service.Route("/drop", WebReply::Dropped());
  service.Route("/cut", WebReply::CutOff(std::string(1000, 'z'), 100));
  service.Route("/stall", WebReply::Stalled());

  Exchange dropped = Talk(service.Port(), Get("/drop"));
  EXPECT_EQ(dropped.received, "");
  EXPECT_FALSE(dropped.cleanEnd);  // reset, not a reply

  Exchange cut = Talk(service.Port(), Get("/cut"));
  EXPECT_NE(cut.received.find("Content-Length: 1000\r\n"), std::string::npos);
  EXPECT_EQ(BodyOf(cut.received), std::string(100, 'z'));

  Exchange stalled = Talk(service.Port(), Get("/stall"), 500);
  EXPECT_EQ(stalled.received, "");
  EXPECT_TRUE(stalled.timedOut);
  EXPECT_EQ(service.Requests().size(), 3u);
}

TEST(WebServiceTest, StoppingEndsAStalledReplyAtOnce) {
  auto service = std::make_unique<WebService>();
  service->Route("/", WebReply::Stalled());
  int port = service->Port();
  Exchange ex;
  std::thread client([&] { ex = Talk(port, Get("/anything"), 10000); });
  ASSERT_TRUE(service->WaitForRequests(1, 5000));
  auto start = std::chrono::steady_clock::now();
  service.reset();
  client.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_FALSE(ex.timedOut);
  EXPECT_EQ(ex.received, "");
}

TEST(WebServiceTest, DelayedAndPiecewiseRepliesArriveWhole) {
  WebService service;
  WebReply slow = WebReply::Ok(std::string(3000, 'a'));
  slow.delayMs = 200;
  slow.pieceSize = 1024;
  slow.pieceDelayMs = 50;
  service.Route("/slow", slow);
  auto start = std::chrono::steady_clock::now();
  Exchange ex = Talk(service.Port(), Get("/slow"));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(280));
  EXPECT_EQ(BodyOf(ex.received), std::string(3000, 'a'));
  EXPECT_TRUE(ex.cleanEnd);
}

TEST(WebScriptTest, ReadsRoutesFromLines) {
  auto routes = standin::ParseScript(
      "# the demo world's service\n"
      "/mw/mwreg.asp 200 body=4711$\n"
      "\n"
      "/mw/getskin.asp?type=week 200 delay=250 type=text/plain body=host/a b.mwa$Glass\\x24\\n\n"
      "/skins/a.mwa 200 type=application/zip file=C:\\demo\\a.mwa pieces=512/20\n"
      "/down drop\n"
      "/slow stall\n"
      "/broken 200 cut=10 body=0123456789abcdef\r\n",
      nullptr);
  ASSERT_TRUE(routes);
  ASSERT_EQ(routes->size(), 6u);
  const auto& r = *routes;
  EXPECT_EQ(r[0].prefix, "/mw/mwreg.asp");
  EXPECT_EQ(r[0].reply.status, 200);
  EXPECT_EQ(r[0].reply.body, "4711$");
  EXPECT_EQ(r[1].reply.delayMs, 250u);
  EXPECT_EQ(r[1].reply.contentType, "text/plain");
  EXPECT_EQ(r[1].reply.body, "host/a b.mwa$Glass$\n");
  EXPECT_EQ(r[2].bodyFile, "C:\\demo\\a.mwa");
  EXPECT_EQ(r[2].reply.pieceSize, 512u);
  EXPECT_EQ(r[2].reply.pieceDelayMs, 20u);
  EXPECT_EQ(r[3].reply.ending, WebReply::Ending::Drop);
  EXPECT_EQ(r[4].reply.ending, WebReply::Ending::Stall);
  EXPECT_EQ(r[5].reply.ending, WebReply::Ending::CutBody);
  EXPECT_EQ(r[5].reply.cutAfter, 10u);
  EXPECT_EQ(r[5].reply.body, "0123456789abcdef");
}

TEST(WebScriptTest, RefusesLinesItCannotRead) {
  const char* bad[] = {
      "mw/mwreg.asp 200",          // a prefix starts with "/"
      "/x",                        // no status
      "/x twohundred",             // status not a number
      "/x 42",                     // not an HTTP status
      "/x 200 delay=soon",         // option value not a number
      "/x 200 colour=blue",        // unknown option
      "/x 200 pieces=0/10",        // empty pieces
      "/x 200 body=bad\\q escape",  // unknown escape
      "/x 200 body=\\x4",          // short hex escape
  };
  for (const char* line : bad) {
    std::string error;
    std::string text = std::string("/ok 200\n") + line + "\n";
    EXPECT_FALSE(standin::ParseScript(text, &error)) << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
  }
}

}  // namespace

// Replies no well-behaved server sends: the bytes go out exactly as given.
TEST(WebServiceTest, RawDripAndRedirectRepliesGoOutByteForByte) {
  WebService service;
  const std::string garbage = "garbage\r\n\r\n99$";
  service.Route("/raw", WebReply::Raw(garbage));
  service.Route("/drip", WebReply::Drip("HTTP/1.0 200 OK\r\n\r\n1$", 20));
  service.Route("/moved", WebReply::Redirect("http://127.0.0.1:1/x"));

  Exchange raw = Talk(service.Port(), Get("/raw"));
  EXPECT_EQ(raw.received, garbage);
  EXPECT_TRUE(raw.cleanEnd);
  auto start = std::chrono::steady_clock::now();
  Exchange drip = Talk(service.Port(), Get("/drip"));
  EXPECT_EQ(drip.received, "HTTP/1.0 200 OK\r\n\r\n1$");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20 * 20));
  Exchange moved = Talk(service.Port(), Get("/moved"));
  EXPECT_EQ(moved.received, "HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 0\r\n\r\n");
}

TEST(WebScriptTest, ARawLineGivesTheWholeReply) {
  auto routes = standin::ParseScript("/bad raw body=HTTP/1.0 2OO OK\\r\\n\\r\\n99$\n", nullptr);
  ASSERT_TRUE(routes);
  ASSERT_EQ(routes->size(), 1u);
  EXPECT_EQ((*routes)[0].reply.ending, WebReply::Ending::Raw);
  EXPECT_EQ((*routes)[0].reply.body, "HTTP/1.0 2OO OK\r\n\r\n99$");
}
