// libFuzzer target: the skin service's reply and the archive address it
// names. Neither reads outside the text, the parts put back together give
// the address again, and a name judged safe is a plain archive name.
// seeds: tests/native/fuzz/skin-service-seeds
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/acquire/ArchiveAddress.h"
#include "logic/acquire/SkinServiceReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const logic::SkinServiceAnswer answer = logic::ParseSkinServiceReply(text);
  if (answer.address.size() + answer.shownName.size() > size) std::abort();

  const logic::ArchiveAddress parts = logic::SplitArchiveAddress(answer.address);
  const std::string joined = parts.host.empty() ? parts.path : parts.host + parts.path;
  if (joined != answer.address) std::abort();
  if (logic::IsSafeArchiveName(parts.fileName) &&
      parts.fileName.find_first_of("/\\:") != std::string::npos)
    std::abort();
  return 0;
}
