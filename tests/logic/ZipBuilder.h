// Writes ZIP archives in memory for the tests of the archive reader and the
// installer: ordinary members, and the hostile ones no ordinary tool makes
// (lying sizes, shared data, odd names, flags, methods and link modes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zip_test {

struct Entry {
  std::string name;
  std::string data;
  bool deflate = true;
  std::uint16_t flags = 0;              // added to the descriptor flag when `descriptor`
  std::optional<std::uint16_t> method;  // overrides stored/deflated in both headers
  bool descriptor = false;              // sizes and CRC after the data
  bool zip64 = false;                   // sizes and offset in the ZIP64 extra field
  std::uint16_t madeBy = 20;            // host 0 (MS-DOS), version 2.0
  std::uint32_t attributes = 0;
  // Lies told by both headers (and the descriptor).
  std::optional<std::uint64_t> declaredSize;
  std::optional<std::uint32_t> declaredCrc;
};

class ZipBuilder {
 public:
  ZipBuilder& Add(Entry entry);
  ZipBuilder& Add(const std::string& name, const std::string& data, bool deflate = true);
  // Another directory entry for the local record of entry `index`.
  ZipBuilder& AddAlias(std::size_t index, const std::string& name);
  ZipBuilder& Prefix(std::string bytes);  // a self-extractor's stub
  std::string Build() const;

 private:
  struct Alias {
    std::size_t index;
    std::string name;
  };
  std::vector<Entry> entries_;
  std::vector<Alias> aliases_;
  std::string prefix_;
};

// Raw deflate of `data` (as archives hold it).
std::string Deflate(const std::string& data);

}  // namespace zip_test
