// libFuzzer target: any bytes a server may send, cut into pieces anywhere,
// give one verdict: the body decoded is the same however the bytes arrive,
// a reply with a length never yields more body than it announced, and a
// failed reply stays failed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/web/HttpReply.h"

namespace {

struct Verdict {
  logic::HttpReplyReader::State state;
  int status;
  std::string body;
};

Verdict Read(std::string_view bytes, std::size_t piece) {
  logic::HttpReplyReader reader;
  std::string body;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    reader.Feed(bytes.substr(at, piece), &body);
    if (auto length = reader.contentLength(); length && body.size() > *length) std::abort();
  }
  reader.Close();
  return {reader.state(), reader.HeadDone() ? reader.status() : 0, body};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] % 7 + 1;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Verdict whole = Read(bytes, bytes.size() + 1);
  const Verdict pieces = Read(bytes, piece);
  if (whole.state != pieces.state || whole.status != pieces.status || whole.body != pieces.body) std::abort();
  if (whole.state == logic::HttpReplyReader::State::Head || whole.state == logic::HttpReplyReader::State::Body)
    std::abort();  // a closed connection always ends the reading
  if (whole.status != 0 && (whole.status < 100 || whole.status > 599)) std::abort();
  return 0;
}
