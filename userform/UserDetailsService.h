// MWUser's side of the vendor's user details service: the exchange and the
// machine-wide settings it leaves behind ("MW5.ini"/"MWZudoDA").
#pragma once

#include <string>

#include "logic/web/ServerAddress.h"
#include "shared/HttpGet.h"

namespace userform {

// The resend server: the machine-wide setting "ResendServer", "host" or
// "host:port", with a host of its own under .example when it is not set.
extern const char kDefaultResendHost[];
logic::ServerAddress ResendServer();

// GET of a request path: status, then at most 255 bytes of a 200 reply.
HttpGetResult SendUserDetails(const logic::ServerAddress& server, const std::string& path);

// "Registered3": the request path of the last submission, as sent.
std::string StoredRequest();
void StoreRequest(const std::string& path);

// "Registered": the user id of a 200 reply (empty when it holds no "$").
// False, and nothing stored, when the reply's id is not a plain token.
bool StoreUserIdFromReply(const std::string& reply);
void StoreUserId(const std::string& id);

// "INET" = "O": the internet features are off.
void DisableInternetFeatures();

}  // namespace userform
