#include "config/acquire/SkinService.h"

#include "shared/SettingsStore.h"
#include "shared/WebServer.h"

namespace {

// The service's reply is short: at most this many bytes are read.
constexpr std::size_t kReplyBytes = 255;

std::string StoredUserId() { return ProfileGetMachineString("MWZudoDA", "Registered", "0", "MW5.ini"); }

}  // namespace

SkinServiceResult QuerySkinService(const SkinServiceQuery& query) {
  HttpGetRequest request;
  request.server = VendorWebServer();
  request.path = logic::SkinServicePath(query.kind, StoredUserId());
  request.reuseConnection = true;
  request.pieceSize = kReplyBytes;
  request.bodyLimit = kReplyBytes;
  request.waitLimitMs = query.waitLimitMs;
  request.cancel = query.cancel;
  const HttpGetResult reply = HttpGet(request);

  SkinServiceResult result;
  if (!reply.ok || reply.status != 200) return result;
  logic::SkinServiceAnswer answer = logic::ParseSkinServiceReply(reply.body);
  if (answer.unknownUser) {
    result.outcome = SkinServiceResult::Outcome::UnknownUser;
    return result;
  }
  result.outcome = SkinServiceResult::Outcome::Featured;
  result.address = std::move(answer.address);
  result.shownName = std::move(answer.shownName);
  return result;
}
