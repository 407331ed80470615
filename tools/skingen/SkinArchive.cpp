#include "tools/skingen/SkinArchive.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace skingen {
namespace fs = std::filesystem;
namespace {

std::uint32_t Crc32(const std::string& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Little-endian fields, as the format stores them.
class Record {
 public:
  Record& U16(std::uint32_t v) { return Put(v, 2); }
  Record& U32(std::uint32_t v) { return Put(v, 4); }
  Record& Bytes(const std::string& s) {
    text_ += s;
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  Record& Put(std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) text_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  std::string text_;
};

constexpr std::uint32_t kVersion = 20;
constexpr std::uint32_t kDosDate = (40u << 9) | (1u << 5) | 1u;  // 2020-01-01
constexpr std::uint32_t kDosTime = 12u << 11;                   // 12:00

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool WriteZip(const fs::path& archive, const ArchiveMembers& members) {
  std::string body, directory;
  for (const auto& [name, bytes] : members) {
    const std::uint32_t crc = Crc32(bytes), size = static_cast<std::uint32_t>(bytes.size());
    const std::uint32_t offset = static_cast<std::uint32_t>(body.size());
    body += Record()
                .U32(0x04034b50).U16(kVersion).U16(0).U16(0).U16(kDosTime).U16(kDosDate)
                .U32(crc).U32(size).U32(size).U16(static_cast<std::uint32_t>(name.size())).U16(0)
                .Bytes(name).Bytes(bytes).Text();
    directory += Record()
                     .U32(0x02014b50).U16(kVersion).U16(kVersion).U16(0).U16(0).U16(kDosTime).U16(kDosDate)
                     .U32(crc).U32(size).U32(size).U16(static_cast<std::uint32_t>(name.size())).U16(0).U16(0)
                     .U16(0).U16(0).U32(0).U32(offset).Bytes(name).Text();
  }
  const std::string end = Record()
                              .U32(0x06054b50).U16(0).U16(0)
                              .U16(static_cast<std::uint32_t>(members.size()))
                              .U16(static_cast<std::uint32_t>(members.size()))
                              .U32(static_cast<std::uint32_t>(directory.size()))
                              .U32(static_cast<std::uint32_t>(body.size())).U16(0).Text();
  std::ofstream out(archive, std::ios::binary | std::ios::trunc);
  out << body << directory << end;
  return static_cast<bool>(out);
}

bool WriteSkinArchive(const fs::path& archive, const SkinDesign& design) {
  std::error_code ec;
  const fs::path scratch = archive.parent_path() / (".scratch-" + design.folder);
  fs::remove_all(scratch, ec);
  if (!WriteSkin(scratch, design)) return false;
  ArchiveMembers members;
  const fs::path folder = scratch / design.folder;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      members.emplace_back(fs::relative(entry.path(), folder).generic_string(), ReadAll(entry.path()));
  const bool ok = !members.empty() && WriteZip(archive, members);
  fs::remove_all(scratch, ec);
  return ok;
}

std::vector<SkinDesign> WebSkinDesigns() {
  const std::vector<SkinDesign> demo = DemoSkinDesigns();
  SkinDesign glacier = demo.front();
  glacier.folder = "Glacier";
  glacier.name = "Glacier";
  glacier.author = "Ines Okafor";
  glacier.notes = "Ice-blue glass, the skin of the week.";
  glacier.styles.clear();
  glacier.wallpaper = glacier.iconTheme = false;
  if (glacier.look) {
    glacier.look->gradient = {{0.0f, Rgb(214, 238, 252)}, {1.0f, Rgb(92, 150, 206)}};
    glacier.look->iconColour = Rgb(240, 250, 255);
  }
  glacier.background = Rgb(60, 110, 160);

  SkinDesign ember = glacier;
  ember.folder = "Ember";
  ember.name = "Ember";
  ember.author = "Ana Sousa";
  ember.notes = "Glowing coals on dark glass, the most popular skin.";
  if (ember.look) {
    ember.look->gradient = {{0.0f, Rgb(250, 160, 70)}, {0.6f, Rgb(170, 50, 20)}, {1.0f, Rgb(60, 16, 8)}};
    ember.look->iconColour = Rgb(255, 220, 120);
  }
  ember.background = Rgb(110, 30, 14);
  return {glacier, ember};
}

bool WriteWebSkinArchives(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  bool ok = !ec;
  for (const SkinDesign& design : WebSkinDesigns()) ok &= WriteSkinArchive(dir / (design.folder + ".mwa"), design);
  return ok;
}

}  // namespace skingen
