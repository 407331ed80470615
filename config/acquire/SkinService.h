// The skin service client: one exchange names a featured skin (the skin of
// the week or the most popular skin) by its archive's address and its
// display name, or says that the service does not know the user.
#pragma once

#include <memory>
#include <string>

#include "logic/acquire/SkinServiceReply.h"
#include "shared/HttpGet.h"

struct SkinServiceResult {
  enum class Outcome { Featured, UnknownUser, Failed };
  Outcome outcome = Outcome::Failed;
  std::string address;    // Featured: the archive's host and path (may be empty)
  std::string shownName;  // Featured: the name shown after the label's prefix
};

struct SkinServiceQuery {
  logic::SkinKind kind = logic::SkinKind::Week;
  unsigned waitLimitMs = 20000;  // longest wait for any one step of the exchange
  std::shared_ptr<HttpCancel> cancel;
};

// Asks the vendor's web server (the "WebServer" setting) with the stored
// user id ("Registered", machine-wide, default "0"). A status other than
// 200, a broken exchange or a cancelled one is Failed. Runs on any thread;
// touches no window.
SkinServiceResult QuerySkinService(const SkinServiceQuery& query);
