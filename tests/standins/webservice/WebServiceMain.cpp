// mwwebservice: the stand-in vendor web service as a program, for the demo
// world. It serves the routes of a script file until it is ended.
//
//   mwwebservice <script> [--port <n>] [--port-file <path>] [--log <path>]
//
// --port-file receives "127.0.0.1:<port>" once the service listens, which is
// the form the "WebServer" and "ResendServer" settings take. --log receives
// every request line as it arrives, one a line. "{server}" in a script's
// body text stands for the service's own "127.0.0.1:<port>", so a reply can
// name an address on this service (the skin service's archive addresses).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>

#include "tests/standins/webservice/WebService.h"

namespace {

struct Options {
  std::string script;
  int port = 0;
  std::string portFile;
  std::string log;
};

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) {
      o.port = std::atoi(argv[++i]);
    } else if (a == "--port-file" && hasValue) {
      o.portFile = argv[++i];
    } else if (a == "--log" && hasValue) {
      o.log = argv[++i];
    } else if (o.script.empty() && a.rfind("--", 0) != 0) {
      o.script = a;
    } else {
      return false;
    }
  }
  return !o.script.empty();
}

void ExpandServer(std::string& body, const std::string& address) {
  static const std::string kToken = "{server}";
  for (std::size_t at = body.find(kToken); at != std::string::npos; at = body.find(kToken, at + address.size()))
    body.replace(at, kToken.size(), address);
}

// Loads the script and installs its routes; lines with one prefix are
// answered in turn.
bool LoadRoutes(const std::string& path, standin::WebService& service) {
  std::string text, error;
  if (!ReadFile(path, text)) {
    std::fprintf(stderr, "mwwebservice: cannot read %s\n", path.c_str());
    return false;
  }
  auto routes = standin::ParseScript(text, &error);
  if (!routes) {
    std::fprintf(stderr, "mwwebservice: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  std::map<std::string, std::vector<standin::WebReply>> byPrefix;
  for (auto& route : *routes) {
    if (!route.bodyFile.empty() && !ReadFile(route.bodyFile, route.reply.body)) {
      std::fprintf(stderr, "mwwebservice: cannot read body file %s\n", route.bodyFile.c_str());
      return false;
    }
    if (route.bodyFile.empty()) ExpandServer(route.reply.body, service.Address());
    byPrefix[route.prefix].push_back(route.reply);
  }
  for (auto& [prefix, replies] : byPrefix) service.Route(prefix, std::move(replies));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) {
    std::fprintf(stderr, "usage: mwwebservice <script> [--port <n>] [--port-file <path>] [--log <path>]\n");
    return 2;
  }
  standin::WebService service(options.port);
  if (!service.Listening()) {
    std::fprintf(stderr, "mwwebservice: cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  if (!LoadRoutes(options.script, service)) return 1;

  std::mutex logMutex;
  std::ofstream log;
  if (!options.log.empty()) log.open(options.log, std::ios::app | std::ios::binary);
  service.SetRequestObserver([&](const standin::ReceivedRequest& request) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (log) log << request.line << "\n" << std::flush;
  });

  // Written aside and renamed, so whoever waits for the file never reads
  // half of it.
  if (!options.portFile.empty()) {
    std::string temp = options.portFile + ".tmp";
    std::ofstream(temp, std::ios::binary | std::ios::trunc) << service.Address() << "\n";
    MoveFileExA(temp.c_str(), options.portFile.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  std::printf("mwwebservice: listening on %s\n", service.Address().c_str());
  std::fflush(stdout);
  Sleep(INFINITE);  // serves until the process is ended
  return 0;
}
