#include "tests/logic/ZipBuilder.h"

#include <zlib.h>

namespace zip_test {

namespace {

void Put(std::string* out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct Written {
  std::uint64_t offset;
  std::uint16_t flags, method;
  std::uint32_t crc;
  std::uint64_t compressed, size;
  const Entry* entry;
};

std::string Zip64Extra(const Written& w) {
  std::string extra;
  Put(&extra, 0x0001, 2);
  Put(&extra, 24, 2);
  Put(&extra, w.size, 8);
  Put(&extra, w.compressed, 8);
  Put(&extra, w.offset, 8);
  return extra;
}

void PutCentral(std::string* out, const Written& w, const std::string& name) {
  const bool z64 = w.entry->zip64;
  const std::string extra = z64 ? Zip64Extra(w) : std::string();
  Put(out, 0x02014b50, 4);
  Put(out, w.entry->madeBy, 2);
  Put(out, z64 ? 45 : 20, 2);
  Put(out, w.flags, 2);
  Put(out, w.method, 2);
  Put(out, 0, 4);  // time and date
  Put(out, w.crc, 4);
  Put(out, z64 ? 0xFFFFFFFF : w.compressed, 4);
  Put(out, z64 ? 0xFFFFFFFF : w.size, 4);
  Put(out, name.size(), 2);
  Put(out, extra.size(), 2);
  Put(out, 0, 2);  // comment
  Put(out, 0, 2);  // disk
  Put(out, 0, 2);  // internal attributes
  Put(out, w.entry->attributes, 4);
  Put(out, z64 ? 0xFFFFFFFF : w.offset, 4);
  *out += name;
  *out += extra;
}

}  // namespace

std::string Deflate(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

ZipBuilder& ZipBuilder::Add(Entry entry) {
  entries_.push_back(std::move(entry));
  return *this;
}

ZipBuilder& ZipBuilder::Add(const std::string& name, const std::string& data, bool deflate) {
  Entry e;
  e.name = name;
  e.data = data;
  e.deflate = deflate;
  return Add(std::move(e));
}

ZipBuilder& ZipBuilder::AddAlias(std::size_t index, const std::string& name) {
  aliases_.push_back({index, name});
  return *this;
}

ZipBuilder& ZipBuilder::Prefix(std::string bytes) {
  prefix_ = std::move(bytes);
  return *this;
}

std::string ZipBuilder::Build() const {
  std::string out = prefix_;
  std::vector<Written> written;
  for (const Entry& e : entries_) {
    const std::string body = e.deflate ? Deflate(e.data) : e.data;
    Written w{out.size() - prefix_.size(),
              static_cast<std::uint16_t>(e.flags | (e.descriptor ? 0x0008 : 0)),
              e.method.value_or(e.deflate ? 8 : 0),
              e.declaredCrc.value_or(static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())))),
              body.size(),
              e.declaredSize.value_or(e.data.size()),
              &e};
    if (!e.deflate && e.declaredSize) w.compressed = *e.declaredSize;
    const std::string extra = e.zip64 ? Zip64Extra(w) : std::string();
    Put(&out, 0x04034b50, 4);
    Put(&out, e.zip64 ? 45 : 20, 2);
    Put(&out, w.flags, 2);
    Put(&out, w.method, 2);
    Put(&out, 0, 4);
    Put(&out, e.descriptor ? 0 : w.crc, 4);
    Put(&out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : w.compressed, 4);
    Put(&out, e.descriptor ? 0 : e.zip64 ? 0xFFFFFFFF : w.size, 4);
    Put(&out, e.name.size(), 2);
    Put(&out, extra.size(), 2);
    out += e.name;
    out += extra;
    out += body;
    if (e.descriptor) {
      Put(&out, 0x08074b50, 4);
      Put(&out, w.crc, 4);
      Put(&out, w.compressed, e.zip64 ? 8 : 4);
      Put(&out, w.size, e.zip64 ? 8 : 4);
    }
    written.push_back(w);
  }
  const std::uint64_t directory = out.size() - prefix_.size();
  for (const Written& w : written) PutCentral(&out, w, w.entry->name);
  for (const Alias& a : aliases_) PutCentral(&out, written.at(a.index), a.name);
  const std::uint64_t directorySize = out.size() - prefix_.size() - directory;
  const std::uint64_t count = written.size() + aliases_.size();
  bool zip64 = false;
  for (const Entry& e : entries_) zip64 = zip64 || e.zip64;
  if (zip64) {
    const std::uint64_t record = out.size() - prefix_.size();
    Put(&out, 0x06064b50, 4);
    Put(&out, 44, 8);
    Put(&out, 45, 2);
    Put(&out, 45, 2);
    Put(&out, 0, 4);
    Put(&out, 0, 4);
    Put(&out, count, 8);
    Put(&out, count, 8);
    Put(&out, directorySize, 8);
    Put(&out, directory, 8);
    Put(&out, 0x07064b50, 4);
    Put(&out, 0, 4);
    Put(&out, record, 8);
    Put(&out, 1, 4);
  }
  Put(&out, 0x06054b50, 4);
  Put(&out, 0, 4);
  Put(&out, zip64 ? 0xFFFF : count, 2);
  Put(&out, zip64 ? 0xFFFF : count, 2);
  Put(&out, zip64 ? 0xFFFFFFFF : directorySize, 4);
  Put(&out, zip64 ? 0xFFFFFFFF : directory, 4);
  Put(&out, 0, 2);
  return out;
}

}  // namespace zip_test
