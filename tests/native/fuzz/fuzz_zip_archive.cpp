// libFuzzer target: the archive reader never reads outside its input, what
// it accepts names only safe relative paths and data inside the file, and
// extraction never delivers more than a member's declared size.
// seeds: ../shared/corpus/zip
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logic/zip/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  logic::ZipOptions options;
  options.limits.maxTotalSize = 1 << 24;
  logic::ZipArchive zip;
  if (!zip.Open(file, options).ok()) return 0;
  for (const logic::ZipMember& m : zip.Members()) {
    if ((m.parts.empty() && !m.folder) || m.dataOffset > size || m.compressedSize > size - m.dataOffset) std::abort();
    for (const std::string& part : m.parts)
      if (logic::CheckPathComponent(part) != logic::ZipNameProblem::None) std::abort();
    std::uint64_t delivered = 0;
    zip.Extract(m, [&](const unsigned char*, std::size_t n) {
      delivered += n;
      if (delivered > m.size) std::abort();
      return true;
    });
  }
  return 0;
}
