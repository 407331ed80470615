// libFuzzer target: the per-application list reads any bytes of the three
// files; every row it makes names a section and comes back from its text.
// seeds: tests/native/fuzz/profile-seeds
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logic/options/PerAppList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t third = size / 3;
  const auto rows = logic::BuildPerAppRows(logic::PerAppOrder::PresetsFirst, bytes.substr(0, third),
                                           bytes.substr(third, third), bytes.substr(2 * third));
  for (const logic::PerAppRow& row : rows) {
    if (row.name.find_first_of("]\n") != std::string::npos) std::abort();
    const auto back = logic::ParsePerAppRow(row.Text());
    if (!back || !(*back == row)) std::abort();
  }
  logic::ApplicationSectionName(bytes);
  logic::IsStorableSectionName(bytes);
  return 0;
}
