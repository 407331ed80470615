// The path and query of a request as they go on the request line. Bytes a
// request target cannot carry as they are (control bytes, the blank, bytes
// of 127 and above, and " # < > \ ^ ` { | }) are percent-encoded, so the
// server receives exactly the text that was built and stored, and nothing
// in a stored path can end the request line or add a header.
#pragma once

#include <string>
#include <string_view>

namespace logic {

bool TargetCannotCarry(unsigned char c);
void AppendPercentEncoded(std::string& out, unsigned char c);
// `path` with every byte TargetCannotCarry percent-encoded; "%" stays, so an
// already encoded path is unchanged.
std::string EncodeRequestTarget(std::string_view path);

}  // namespace logic
