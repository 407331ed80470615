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
// The form waits for the exchange; no single step may hold it longer.
constexpr unsigned kWaitLimitMs = 20000;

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
  return HttpGet(request);
}

std::string StoredRequest() {
  return ProfileGetString(kSection, "Registered3", "", kFile, logic::kStoredCopyBuffer);
}

void StoreRequest(const std::string& path) { ProfileSetString(kSection, "Registered3", path, kFile); }

void StoreUserIdFromReply(const std::string& reply) { StoreUserId(logic::UserIdFromReply(reply)); }

void StoreUserId(const std::string& id) { ProfileSetString(kSection, "Registered", id, kFile); }

void DisableInternetFeatures() { ProfileSetString(kSection, "INET", "O", kFile); }

}  // namespace userform
