// The stand-in vendor web service: an HTTP/1.0 server on 127.0.0.1 that
// records every request and answers from a script. Tests run it in process;
// the demo world runs the mwwebservice program with a script file.
//
// Routing is by prefix of the request target ("/mw/mwreg.asp",
// "/mw/getskin.asp?type=week", "/skins/"): the longest matching prefix wins.
// A route holds a list of replies answered in turn, the last one repeating,
// so a test can script "fail once, then succeed". A request no route matches
// gets 404.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/standins/webservice/WebReply.h"

namespace standin {

class WebService {
 public:
  // Listens on 127.0.0.1:`port`; 0 takes a free port.
  explicit WebService(int port = 0);
  ~WebService();  // stops: stalled and delayed replies end, every connection closes
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  bool Listening() const { return port_ != 0; }
  int Port() const { return port_; }
  // The address as the programs' server settings name it: "127.0.0.1:<port>".
  std::string Address() const;

  void Route(const std::string& prefix, std::vector<WebReply> replies);
  void Route(const std::string& prefix, WebReply reply) { Route(prefix, std::vector<WebReply>{std::move(reply)}); }

  // Called on a connection's thread for every request, after it is recorded.
  void SetRequestObserver(std::function<void(const ReceivedRequest&)> observer);

  std::vector<ReceivedRequest> Requests() const;
  // Waits until at least `count` requests have arrived; false on time-out.
  bool WaitForRequests(std::size_t count, unsigned timeoutMs) const;
  // Connections that ended (after the reply or the drop), for tests that
  // check a client let go.
  std::size_t ClosedConnections() const;

 private:
  struct Shared;
  WebReply NextReply(const std::string& target);
  void AcceptLoop();
  void Serve(std::uintptr_t socket);

  std::shared_ptr<Shared> shared_;
  int port_ = 0;
};

}  // namespace standin
