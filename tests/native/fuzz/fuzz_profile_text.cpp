// libFuzzer target: the profile reader parses any bytes and answers every
// query within the buffer it is given.
// seeds: tests/native/fuzz/profile-seeds
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "logic/ini/ProfileText.h"
#include "logic/skins/SkinEntry.h"
#include "logic/skins/SkinStyles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  logic::ProfileText profile(bytes);
  for (std::size_t buffer : {1, 2, 10, 255}) {
    if (profile.GetString("TitlebarSkin", "SkinName", "default", buffer).size() >= buffer) std::abort();
  }
  profile.GetInt("PERSONALITY", "TopFrame", 2);
  logic::EntryFromDescription(profile, "Folder", "1");
  if (logic::StyleNames(profile).size() > static_cast<std::size_t>(logic::kMaxListedStyles)) std::abort();
  logic::StyleSkinFile(profile, 1);
  return 0;
}
