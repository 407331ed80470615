#include "userform/UserDetailsService.h"

#include "logic/userform/UserDetailsReply.h"
#include "logic/userform/UserDetailsRequest.h"
#include "shared/SettingsStore.h"
#include "shared/WebServer.h"

namespace userform {
namespace {

const char kFile[] = "MW5.ini";
const char kSection[] = "MWZudoDA";
constexpr std::size_t kReplyBytes = 255;
// No single step may wait longer, and the whole exchange of a few hundred
// bytes ends by the overall limit, however a server paces its bytes.
constexpr unsigned kWaitLimitMs = 20000;
constexpr unsigned kOverallLimitMs = 30000;

}  // namespace

const char kDefaultResendHost[] = "resend.mantlework.example";

logic::ServerAddress ResendServer() { return ServerFromSetting("ResendServer", kDefaultResendHost); }

HttpGetResult SendUserDetails(const logic::ServerAddress& server, const std::string& path) {
  HttpGetRequest request;
  request.server = server;
  request.path = path;
  request.reuseConnection = true;
  request.pieceSize = kReplyBytes;
  request.bodyLimit = kReplyBytes;
  request.waitLimitMs = kWaitLimitMs;
  request.overallLimitMs = kOverallLimitMs;
  return HttpGet(request);
}

std::string StoredRequest() {
  return ProfileGetString(kSection, "Registered3", "", kFile, logic::kStoredCopyBuffer);
}

void StoreRequest(const std::string& path) { ProfileSetString(kSection, "Registered3", path, kFile); }

bool StoreUserIdFromReply(const std::string& reply) {
  std::optional<std::string> id = logic::UserIdFromReply(reply);
  if (id) StoreUserId(*id);
  return id.has_value();
}

void StoreUserId(const std::string& id) { ProfileSetString(kSection, "Registered", id, kFile); }

void DisableInternetFeatures() { ProfileSetString(kSection, "INET", "O", kFile); }

}  // namespace userform
