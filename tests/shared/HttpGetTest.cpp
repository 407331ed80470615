// HttpGet against the stand-in web service: what goes over the wire, what
// comes back, and that every way a server can misbehave ends as a failure
// within the wait limits.
#include "shared/HttpGet.h"

#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

// Every shape of reply a broken or hostile server may send, read as a
// bounded body (the user details exchange) and as a streamed one (downloads).
TEST(HttpGetTest, OnlyWellFormedRepliesSucceed) {
  WebService service;
  WebService elsewhere;
  elsewhere.Route("/", WebReply::Ok("1001$"));
  struct Case {
    const char* what;
    WebReply reply;
    bool ok;
    int status;
    std::string body;
    unsigned long error;
  } cases[] = {
      {"plain 200", WebReply::Ok("42$"), true, 200, "42$", 0},
      {"chunked 200", WebReply::Chunked("2\r\n42\r\n1\r\n$\r\n0\r\n\r\n"), true, 200, "42$", 0},
      {"body up to the close", WebReply::Raw("HTTP/1.0 200 OK\r\n\r\n42$"), true, 200, "42$", 0},
      {"garbage first line", WebReply::Raw("garbage\r\n\r\n99$"), false, 0, "", ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"no status line", WebReply::Raw("\r\n99$"), false, 0, "", ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"status not a number", WebReply::Raw("HTTP/1.0 abc OK\r\n\r\n99$"), false, 0, "",
       ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"status 99", WebReply::Raw("HTTP/1.0 099 Odd\r\n\r\n99$"), false, 0, "", ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"status 600", WebReply::Raw("HTTP/1.0 600 Odd\r\n\r\n99$"), false, 0, "", ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"bad chunk size", WebReply::Chunked("ZZZZ\r\n99$\r\n0\r\n\r\n"), false, 0, "",
       ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"chunks broken off", WebReply::Chunked("3\r\n99$\r\n"), false, 0, "", ERROR_INTERNET_CONNECTION_ABORTED},
      {"closed without replying", WebReply::Raw(""), false, 0, "", ERROR_INTERNET_CONNECTION_ABORTED},
      {"unparsable length", WebReply::Raw("HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n99$"),
       false, 0, "", ERROR_HTTP_INVALID_SERVER_RESPONSE},
      {"body past its length", WebReply::Raw("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n42$\r\n99$"), true, 200,
       "42$", 0},
      {"redirect elsewhere", WebReply::Redirect("http://" + elsewhere.Address() + "/x"), true, 302, "", 0},
  };
  for (bool streamed : {false, true}) {
    for (const auto& c : cases) {
      service.Route("/shape", c.reply);
      std::string received;
      HttpGetRequest request = RequestTo(service, "/shape");
      if (streamed)
        request.onPiece = [&](std::string_view piece) {
          received.append(piece);
          return true;
        };
      HttpGetResult r = HttpGet(request);
      const std::string what = std::string(c.what) + (streamed ? " (streamed)" : " (bounded)");
      EXPECT_EQ(r.ok, c.ok) << what << ": " << r.errorText;
      EXPECT_EQ(r.error, c.error) << what;
      if (c.ok) {
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_EQ(streamed ? received : r.body, c.body) << what;
      } else {
        EXPECT_FALSE(r.errorText.empty()) << what;
        EXPECT_EQ(r.body, "") << what;
      }
    }
  }
  EXPECT_TRUE(elsewhere.Requests().empty());  // redirects are not followed
}

// A server that sends a byte now and then, always within the step limit,
// is ended by the overall limit.
TEST(HttpGetTest, ADripEndsAtTheOverallLimit) {
  WebService service;
  service.Route("/drip", WebReply::Drip("HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'd'), 100));
  for (bool streamed : {false, true}) {
    HttpGetRequest request = RequestTo(service, "/drip");
    request.waitLimitMs = 1000;
    request.overallLimitMs = 3000;
    request.bodyLimit = 100000;
    if (streamed) request.onPiece = [](std::string_view) { return true; };
    auto start = Clock::now();
    HttpGetResult r = HttpGet(request);
    long long took = MillisecondsSince(start);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, static_cast<unsigned long>(ERROR_INTERNET_TIMEOUT));
    std::printf("drip, one byte every 100 ms, %s body, overall limit 3000 ms: failed after %lld ms\n",
                streamed ? "streamed" : "bounded", took);
  }
}

// A download's limit grows with the size it announces, at the slowest rate
// the caller accepts.
TEST(HttpGetTest, AnAnnouncedDownloadMayTakeAsLongAsItsRateAllows) {
  WebService service;
  WebReply slow = WebReply::Ok(std::string(4000, 'q'));
  slow.pieceSize = 500;
  slow.pieceDelayMs = 250;  // about two seconds in all
  service.Route("/file", slow);
  std::string received;
  HttpGetRequest request = RequestTo(service, "/file");
  request.overallLimitMs = 1000;
  request.onPiece = [&](std::string_view piece) {
    received.append(piece);
    return true;
  };
  EXPECT_FALSE(HttpGet(request).ok);  // no rate: the overall limit holds
  received.clear();
  request.minimumBytesPerSecond = 1000;  // 4000 bytes may take four seconds more
  HttpGetResult r = HttpGet(request);
  EXPECT_TRUE(r.ok) << r.errorText;
  EXPECT_EQ(received, std::string(4000, 'q'));
}

// Bytes a request line cannot carry are percent-encoded; everything else,
// an already encoded path included, arrives exactly as given.
TEST(HttpGetTest, TheServerReceivesThePathAsGivenOrPercentEncoded) {
  WebService service;
  service.Route("/", WebReply::Ok("1$"));
  std::string everyByte;
  for (int c = 1; c < 256; ++c)
    if (c != '%') everyByte.push_back(static_cast<char>(c));  // "%" is taken as an encoding already made
  struct Case {
    std::string path;
    std::string received;
  } cases[] = {
      {"/mw/mwreg.asp?fname=Jo%26x&os=98", "/mw/mwreg.asp?fname=Jo%26x&os=98"},
      {"/q?a=C:\\dir", "/q?a=C:%5Cdir"},
      {"/q?a=1\r\nX-Evil: 1", "/q?a=1%0D%0AX-Evil:%201"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(HttpGet(RequestTo(service, c.path)).ok);
    EXPECT_EQ(service.Requests().back().Target(), c.received);
    EXPECT_EQ(service.Requests().back().Header("X-Evil"), std::nullopt);
  }
  // Bytes 1-255 but "%": what arrives is printable and decodes to what was given.
  ASSERT_TRUE(HttpGet(RequestTo(service, "/q?" + everyByte)).ok);
  const std::string target = service.Requests().back().Target();
  std::string decoded;
  for (std::size_t i = 0; i < target.size(); ++i) {
    EXPECT_TRUE(target[i] > ' ' && target[i] < 0x7F) << i;
    if (target[i] == '%' && i + 2 < target.size()) {
      decoded.push_back(static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      decoded.push_back(target[i]);
    }
  }
  EXPECT_EQ(decoded, "/q?" + everyByte);
}

// The user's proxy values in Internet Settings, set for one test and put
// back byte for byte (or removed again) when it ends.
class ProxyValuesScope {
 public:
  ProxyValuesScope() {
    RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
    for (const char* name : kNames) {
      Saved saved;
      saved.name = name;
      DWORD size = 0;
      if (RegQueryValueExA(key_, name, nullptr, &saved.type, nullptr, &size) == ERROR_SUCCESS) {
        saved.bytes.resize(size);
        RegQueryValueExA(key_, name, nullptr, &saved.type, saved.bytes.data(), &size);
        saved.present = true;
      }
      saved_.push_back(saved);
    }
  }
  ~ProxyValuesScope() {
    for (const Saved& saved : saved_) {
      if (saved.present)
        RegSetValueExA(key_, saved.name, 0, saved.type, saved.bytes.data(), static_cast<DWORD>(saved.bytes.size()));
      else
        RegDeleteValueA(key_, saved.name);
    }
    RegCloseKey(key_);
  }
  void Set(DWORD enable, const std::string& server, const std::string& bypass) {
    RegSetValueExA(key_, "ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable), sizeof enable);
    RegSetValueExA(key_, "ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server.c_str()),
                   static_cast<DWORD>(server.size() + 1));
    RegSetValueExA(key_, "ProxyOverride", 0, REG_SZ, reinterpret_cast<const BYTE*>(bypass.c_str()),
                   static_cast<DWORD>(bypass.size() + 1));
  }

 private:
  static constexpr const char* kKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
  static constexpr const char* kNames[] = {"ProxyEnable", "ProxyServer", "ProxyOverride"};
  struct Saved {
    const char* name = nullptr;
    DWORD type = 0;
    std::vector<BYTE> bytes;
    bool present = false;
  };
  HKEY key_ = nullptr;
  std::vector<Saved> saved_;
};

TEST(HttpGetTest, TheUsersProxyCarriesRequestsToOtherHostsButNotToLoopback) {
  WebService proxy, direct;
  proxy.Route("http://", WebReply::Ok("via proxy$"));
  direct.Route("/", WebReply::Ok("direct$"));
  ProxyValuesScope values;
  values.Set(1, "ftp=127.0.0.1:1;http=127.0.0.1:" + std::to_string(proxy.Port()), "*.corp.example;<local>");

  struct Case {
    const char* host;
    int port;
    const char* line;
    const char* hostHeader;
  } cases[] = {
      {"www.mantlework.example", 80, "GET http://www.mantlework.example/mw/getskin.asp?type=week HTTP/1.0",
       "www.mantlework.example"},
      {"skins.example", 8080, "GET http://skins.example:8080/mw/getskin.asp?type=week HTTP/1.0",
       "skins.example:8080"},
  };
  for (const auto& c : cases) {
    HttpGetRequest request = RequestTo(proxy, "/mw/getskin.asp?type=week");
    request.server = {c.host, c.port};
    HttpGetResult r = HttpGet(request);
    EXPECT_TRUE(r.ok) << c.line << ": " << r.errorText;
    EXPECT_EQ(r.body, "via proxy$");
    ASSERT_FALSE(proxy.Requests().empty());
    EXPECT_EQ(proxy.Requests().back().line, c.line);
    EXPECT_EQ(proxy.Requests().back().Header("Host"), c.hostHeader);
  }
  // The stand-in itself, on loopback, is reached directly.
  HttpGetResult r = HttpGet(RequestTo(direct, "/mw/here"));
  EXPECT_EQ(r.body, "direct$");
  EXPECT_EQ(proxy.Requests().size(), std::size(cases));
  ASSERT_EQ(direct.Requests().size(), 1u);
  EXPECT_EQ(direct.Requests()[0].line, "GET /mw/here HTTP/1.0");

  // Switched off, the proxy carries nothing: the request goes to the host
  // itself, which on loopback answers directly as before.
  values.Set(0, "127.0.0.1:" + std::to_string(proxy.Port()), "");
  HttpGetRequest off = RequestTo(direct, "/mw/off");
  EXPECT_EQ(HttpGet(off).body, "direct$");
  EXPECT_EQ(proxy.Requests().size(), std::size(cases));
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
