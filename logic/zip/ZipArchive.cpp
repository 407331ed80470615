#include "logic/zip/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "logic/skins/SkinPaths.h"

namespace logic {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kDescriptorSignature = 0x08074b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kFlagDescriptor = 0x0008;
constexpr std::uint16_t kFlagStrongEncryption = 0x0040;
constexpr std::uint16_t kFlagUtf8 = 0x0800;
constexpr std::uint16_t kFlagMaskedHeader = 0x2000;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;
constexpr std::uint16_t kMethodAes = 99;
constexpr std::uint32_t k32 = 0xFFFFFFFF;
constexpr std::uint16_t k16 = 0xFFFF;

// Little-endian fields read with every offset checked against the bytes.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  std::uint64_t size() const { return data_.size(); }
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    return offset <= data_.size() && length <= data_.size() - offset;
  }
  std::uint64_t Get(std::uint64_t offset, int width) const {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data_[offset + i]);
    return value;
  }
  std::uint16_t U16(std::uint64_t offset) const { return static_cast<std::uint16_t>(Get(offset, 2)); }
  std::uint32_t U32(std::uint64_t offset) const { return static_cast<std::uint32_t>(Get(offset, 4)); }
  std::uint64_t U64(std::uint64_t offset) const { return Get(offset, 8); }
  std::string_view Slice(std::uint64_t offset, std::uint64_t length) const {
    return data_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  }

 private:
  std::string_view data_;
};

ZipReport Problem(ZipProblem problem, std::string member = {}) { return ZipReport{problem, std::move(member)}; }

// Where the central directory lies and how many members it holds.
struct Directory {
  std::uint64_t start = 0;  // in the file
  std::uint64_t size = 0;
  std::uint64_t entries = 0;
  std::uint64_t shift = 0;  // bytes before the archive proper (a self-extractor's stub)
};

std::optional<std::uint64_t> FindEndRecord(const Bytes& bytes) {
  if (bytes.size() < kEndSize) return std::nullopt;
  const std::uint64_t last = bytes.size() - kEndSize;
  const std::uint64_t first = last > k16 ? last - k16 : 0;
  for (std::uint64_t pos = last + 1; pos-- > first;) {
    if (bytes.U32(pos) == kEndSignature && bytes.U16(pos + 20) <= bytes.size() - pos - kEndSize) return pos;
  }
  return std::nullopt;
}

ZipReport ReadDirectory(const Bytes& bytes, Directory* dir) {
  const std::optional<std::uint64_t> end = FindEndRecord(bytes);
  if (!end) return Problem(ZipProblem::NotAnArchive);
  std::uint64_t disk = bytes.U16(*end + 4), dirDisk = bytes.U16(*end + 6);
  std::uint64_t diskEntries = bytes.U16(*end + 8);
  dir->entries = bytes.U16(*end + 10);
  dir->size = bytes.U32(*end + 12);
  std::uint64_t declaredStart = bytes.U32(*end + 16);
  std::uint64_t directoryEnd = *end;

  const std::uint64_t locator = *end >= kZip64LocatorSize ? *end - kZip64LocatorSize : 0;
  if (*end >= kZip64LocatorSize && bytes.U32(locator) == kZip64LocatorSignature) {
    if (bytes.U32(locator + 4) != 0 || bytes.U32(locator + 16) > 1) return Problem(ZipProblem::MultiDisk);
    // The locator's offset counts from the archive's start; a stub before
    // it moves the record back by the same amount as the directory, so it is
    // looked for just before the locator.
    if (locator < kZip64EndSize) return Problem(ZipProblem::Truncated);
    std::uint64_t record = bytes.U64(locator + 8);
    if (!bytes.Has(record, kZip64EndSize) || bytes.U32(record) != kZip64EndSignature) {
      record = locator - kZip64EndSize;
      if (bytes.U32(record) != kZip64EndSignature) return Problem(ZipProblem::Inconsistent);
    }
    disk = bytes.U32(record + 16), dirDisk = bytes.U32(record + 20);
    diskEntries = bytes.U64(record + 24);
    dir->entries = bytes.U64(record + 32);
    dir->size = bytes.U64(record + 40);
    declaredStart = bytes.U64(record + 48);
    directoryEnd = record;
  } else if (dir->entries == k16 || dir->size == k32 || declaredStart == k32) {
    return Problem(ZipProblem::Inconsistent);
  }
  if (disk != 0 || dirDisk != 0) return Problem(ZipProblem::MultiDisk);
  if (diskEntries != dir->entries) return Problem(ZipProblem::Inconsistent);
  if (dir->size > directoryEnd || declaredStart > directoryEnd - dir->size) return Problem(ZipProblem::Truncated);
  dir->start = directoryEnd - dir->size;
  dir->shift = dir->start - declaredStart;
  return {};
}

// Sizes and offset that did not fit 32 bits live in the ZIP64 extra field,
// in this order, each present only when its 32-bit field is all ones.
bool ReadZip64Extra(const Bytes& bytes, std::uint64_t extra, std::uint64_t length, ZipMember* m,
                    std::uint64_t* headerOffset, bool* usedZip64) {
  const bool needSize = m->size == k32, needCompressed = m->compressedSize == k32, needOffset = *headerOffset == k32;
  std::uint64_t pos = extra;
  const std::uint64_t end = extra + length;
  while (pos + 4 <= end) {
    const std::uint16_t id = bytes.U16(pos), fieldSize = bytes.U16(pos + 2);
    if (pos + 4 + fieldSize > end) return false;
    if (id == 0x0001) {
      std::uint64_t field = pos + 4;
      const std::uint64_t fieldEnd = field + fieldSize;
      for (auto [need, target] : {std::pair{needSize, &m->size}, std::pair{needCompressed, &m->compressedSize},
                                  std::pair{needOffset, headerOffset}}) {
        if (!need) continue;
        if (field + 8 > fieldEnd) return false;
        *target = bytes.U64(field);
        field += 8;
      }
      *usedZip64 = true;
      return true;
    }
    pos += 4 + fieldSize;
  }
  return !(needSize || needCompressed || needOffset);
}

// Info-ZIP's Unicode path field: a UTF-8 name that applies while the CRC of
// the stored name still matches it.
std::optional<std::string> UnicodePathExtra(const Bytes& bytes, std::uint64_t extra, std::uint64_t length,
                                            std::string_view rawName) {
  std::uint64_t pos = extra;
  const std::uint64_t end = extra + length;
  while (pos + 4 <= end) {
    const std::uint16_t id = bytes.U16(pos), fieldSize = bytes.U16(pos + 2);
    if (pos + 4 + fieldSize > end) return std::nullopt;
    if (id == 0x7075 && fieldSize >= 5 && static_cast<unsigned char>(bytes.Slice(pos + 4, 1)[0]) == 1) {
      const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(rawName.data()), static_cast<uInt>(rawName.size()));
      if (bytes.U32(pos + 5) == crc) return std::string(bytes.Slice(pos + 9, fieldSize - 5));
    }
    pos += 4 + fieldSize;
  }
  return std::nullopt;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The member's name as UTF-8, whichever way it was stored.
std::optional<std::string> DecodeName(const Bytes& bytes, std::uint64_t extra, std::uint64_t extraLength,
                                      std::string_view raw, std::uint16_t flags, const ZipOptions& options) {
  if (flags & kFlagUtf8) return IsValidUtf8(raw) ? std::optional<std::string>(raw) : std::nullopt;
  if (std::optional<std::string> unicode = UnicodePathExtra(bytes, extra, extraLength, raw))
    return IsValidUtf8(*unicode) ? unicode : std::nullopt;
  if (IsAscii(raw)) return std::string(raw);
  return options.decodeName ? options.decodeName(raw) : Cp437ToUtf8(raw);
}

bool IsSymbolicLink(std::uint16_t madeBy, std::uint32_t attributes) {
  const int host = madeBy >> 8;
  const bool unixMode = host == 3 || host == 19;  // Unix, OS X
  return unixMode && ((attributes >> 16) & 0xF000) == 0xA000;
}

// A member whose data ends at `dataEnd`: the descriptor that follows it
// must repeat its CRC and sizes. Answers the descriptor's length, or 0 when
// none agrees.
std::uint64_t DescriptorLength(const Bytes& bytes, std::uint64_t dataEnd, const ZipMember& m) {
  for (const std::uint64_t lead : {std::uint64_t{4}, std::uint64_t{0}}) {
    if (lead == 4 && !(bytes.Has(dataEnd, 4) && bytes.U32(dataEnd) == kDescriptorSignature)) continue;
    const std::uint64_t pos = dataEnd + lead;
    for (const int width : {4, 8}) {
      if (!bytes.Has(pos, 4 + 2 * width)) continue;
      if (bytes.U32(pos) == m.crc && bytes.Get(pos + 4, width) == m.compressedSize &&
          bytes.Get(pos + 4 + width, width) == m.size)
        return lead + 4 + 2 * width;
    }
  }
  return 0;
}

struct Span {
  std::uint64_t begin, end;
  std::size_t member;
};

// Checks the member's local header against its directory entry and finds
// where its data starts; `span` is the bytes the member occupies.
ZipReport CheckLocalHeader(const Bytes& bytes, const Directory& dir, std::string_view rawName, ZipMember* m,
                           Span* span) {
  const std::uint64_t at = m->headerOffset;
  if (!bytes.Has(at, kLocalSize) || at >= dir.start) return Problem(ZipProblem::Truncated, m->path);
  if (bytes.U32(at) != kLocalSignature) return Problem(ZipProblem::Inconsistent, m->path);
  const std::uint16_t flags = bytes.U16(at + 6), method = bytes.U16(at + 8);
  const std::uint64_t nameLength = bytes.U16(at + 26), extraLength = bytes.U16(at + 28);
  if (!bytes.Has(at + kLocalSize, nameLength + extraLength)) return Problem(ZipProblem::Truncated, m->path);
  if ((flags & kFlagEncrypted) != (m->flags & kFlagEncrypted) || method != m->method ||
      bytes.Slice(at + kLocalSize, nameLength) != rawName)
    return Problem(ZipProblem::Inconsistent, m->path);
  if (!(flags & kFlagDescriptor)) {
    const std::uint32_t compressed = bytes.U32(at + 18), size = bytes.U32(at + 22);
    if (bytes.U32(at + 14) != m->crc || (compressed != k32 && compressed != m->compressedSize) ||
        (size != k32 && size != m->size))
      return Problem(ZipProblem::SizeMismatch, m->path);
  }
  m->dataOffset = at + kLocalSize + nameLength + extraLength;
  if (m->compressedSize > dir.start || m->dataOffset > dir.start - m->compressedSize)
    return Problem(ZipProblem::Truncated, m->path);
  std::uint64_t end = m->dataOffset + m->compressedSize;
  if (m->flags & kFlagDescriptor) {
    const std::uint64_t descriptor = DescriptorLength(bytes, end, *m);
    if (descriptor == 0) return Problem(ZipProblem::Inconsistent, m->path);
    end += descriptor;
  }
  *span = Span{at, end, 0};
  return {};
}

ZipReport CheckMemberKind(const ZipMember& m, std::uint16_t madeBy, std::uint32_t attributes) {
  if ((m.flags & (kFlagEncrypted | kFlagStrongEncryption | kFlagMaskedHeader)) || m.method == kMethodAes)
    return Problem(ZipProblem::Encrypted, m.path);
  if (m.method != kMethodStored && m.method != kMethodDeflated) return Problem(ZipProblem::UnsupportedMethod, m.path);
  if (IsSymbolicLink(madeBy, attributes)) return Problem(ZipProblem::SymbolicLink, m.path);
  if (m.method == kMethodStored && m.compressedSize != m.size) return Problem(ZipProblem::SizeMismatch, m.path);
  if (m.folder && m.size != 0) return Problem(ZipProblem::Inconsistent, m.path);
  return {};
}

// Names equal once case is folded must be one folder spelt one way; a file
// may not share its name with anything.
class NameSet {
 public:
  bool Add(const ZipMember& m) {
    std::string spelling;
    const std::size_t folders = m.folder ? m.parts.size() : m.parts.size() - 1;
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
      if (i) spelling += '/';
      spelling += m.parts[i];
      const bool isFolder = i < folders;
      auto [it, added] = seen_.try_emplace(CaseFoldKey(spelling), Seen{spelling, isFolder});
      if (!added && (!isFolder || !it->second.folder || it->second.spelling != spelling)) return false;
    }
    return true;
  }

 private:
  struct Seen {
    std::string spelling;
    bool folder;
  };
  std::map<std::string, Seen> seen_;
};

}  // namespace

const char* DescribeZipProblem(ZipProblem problem) {
  switch (problem) {
    case ZipProblem::None:
      return "no problem";
    case ZipProblem::NotAnArchive:
      return "The file is not a ZIP archive.";
    case ZipProblem::Truncated:
      return "The archive is truncated.";
    case ZipProblem::Inconsistent:
      return "The archive's records contradict each other.";
    case ZipProblem::MultiDisk:
      return "The archive is split over several files.";
    case ZipProblem::Encrypted:
      return "The archive holds encrypted files.";
    case ZipProblem::UnsupportedMethod:
      return "The archive uses a compression method that cannot be read.";
    case ZipProblem::SymbolicLink:
      return "The archive holds a symbolic link.";
    case ZipProblem::BadName:
      return "The archive holds a file name that is not allowed";
    case ZipProblem::DuplicateName:
      return "The archive holds two files whose names differ only in case.";
    case ZipProblem::PathTooLong:
      return "A file's path would be too long.";
    case ZipProblem::OverlappingData:
      return "The archive's files share their data.";
    case ZipProblem::TooManyMembers:
      return "The archive holds too many files.";
    case ZipProblem::TooLarge:
      return "The archive would unpack to too much data.";
    case ZipProblem::RatioTooHigh:
      return "The archive would unpack to far more data than it holds.";
    case ZipProblem::BadData:
      return "The compressed data of a file is damaged.";
    case ZipProblem::SizeMismatch:
      return "A file's size differs from the size the archive declares.";
    case ZipProblem::CrcMismatch:
      return "A file's checksum is wrong.";
    case ZipProblem::WriteFailed:
      return "A file could not be written.";
  }
  return "Unknown problem.";
}

ZipReport ZipArchive::Open(std::string_view data, const ZipOptions& options) {
  bytes_ = data;
  members_.clear();
  totalSize_ = 0;
  const Bytes bytes(data);
  Directory dir;
  if (ZipReport report = ReadDirectory(bytes, &dir); !report.ok()) return report;
  if (dir.entries > options.limits.maxMembers) return Problem(ZipProblem::TooManyMembers);
  members_.reserve(static_cast<std::size_t>(dir.entries));

  NameSet names;
  std::vector<Span> spans;
  std::uint64_t pos = dir.start;
  const std::uint64_t dirEnd = dir.start + dir.size;
  for (std::uint64_t i = 0; i < dir.entries; ++i) {
    if (pos + kCentralSize > dirEnd) return Problem(ZipProblem::Truncated);
    if (bytes.U32(pos) != kCentralSignature) return Problem(ZipProblem::Inconsistent);
    ZipMember m;
    const std::uint16_t madeBy = bytes.U16(pos + 4);
    m.flags = bytes.U16(pos + 8);
    m.method = bytes.U16(pos + 10);
    m.crc = bytes.U32(pos + 16);
    m.compressedSize = bytes.U32(pos + 20);
    m.size = bytes.U32(pos + 24);
    const std::uint64_t nameLength = bytes.U16(pos + 28), extraLength = bytes.U16(pos + 30),
                        commentLength = bytes.U16(pos + 32);
    const std::uint32_t firstDisk = bytes.U16(pos + 34), attributes = bytes.U32(pos + 38);
    std::uint64_t headerOffset = bytes.U32(pos + 42);
    const std::uint64_t next = pos + kCentralSize + nameLength + extraLength + commentLength;
    if (next > dirEnd) return Problem(ZipProblem::Truncated);
    const std::string_view rawName = bytes.Slice(pos + kCentralSize, nameLength);
    const std::uint64_t extra = pos + kCentralSize + nameLength;

    const std::optional<std::string> name = DecodeName(bytes, extra, extraLength, rawName, m.flags, options);
    m.path = name ? *name : Cp437ToUtf8(rawName);
    bool usedZip64 = false;
    if (!ReadZip64Extra(bytes, extra, extraLength, &m, &headerOffset, &usedZip64))
      return Problem(ZipProblem::Inconsistent, m.path);
    if (firstDisk != 0 && !(firstDisk == k16 && usedZip64)) return Problem(ZipProblem::MultiDisk, m.path);
    if (!name) return ZipReport{ZipProblem::BadName, m.path, ZipNameProblem::BadEncoding};
    ZipPath split;
    if (const ZipNameProblem nameProblem = SplitZipName(*name, &split); nameProblem != ZipNameProblem::None)
      return ZipReport{ZipProblem::BadName, m.path, nameProblem};
    m.parts = std::move(split.parts);
    m.folder = split.folder || ((attributes & 0x10) && m.size == 0 && m.compressedSize <= 2);
    m.path = JoinZipPath(m.parts, '/');
    if (ZipReport report = CheckMemberKind(m, madeBy, attributes); !report.ok()) return report;
    if (options.baseFolderUnits && options.baseFolderUnits + 1 + Utf16Length(m.path) >= kMaxPathChars)
      return Problem(ZipProblem::PathTooLong, m.path);
    if (!names.Add(m)) return Problem(ZipProblem::DuplicateName, m.path);
    if (m.size > options.limits.maxTotalSize - totalSize_) return Problem(ZipProblem::TooLarge, m.path);
    totalSize_ += m.size;

    if (headerOffset > std::numeric_limits<std::uint64_t>::max() - dir.shift)
      return Problem(ZipProblem::Truncated, m.path);
    m.headerOffset = headerOffset + dir.shift;
    Span span{};
    if (ZipReport report = CheckLocalHeader(bytes, dir, rawName, &m, &span); !report.ok()) return report;
    span.member = members_.size();
    spans.push_back(span);
    members_.push_back(std::move(m));
    pos = next;
  }
  if (pos != dirEnd) return Problem(ZipProblem::Inconsistent);

  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  for (std::size_t i = 1; i < spans.size(); ++i)
    if (spans[i].begin < spans[i - 1].end) return Problem(ZipProblem::OverlappingData, members_[spans[i].member].path);
  if (totalSize_ > options.limits.ratioFreeSize && totalSize_ / options.limits.maxRatio > bytes.size())
    return Problem(ZipProblem::RatioTooHigh);
  return {};
}

ZipReport ZipArchive::Extract(const ZipMember& m, const ZipSink& sink) const {
  const Bytes bytes(bytes_);
  if (!bytes.Has(m.dataOffset, m.compressedSize)) return Problem(ZipProblem::Truncated, m.path);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes_.data() + m.dataOffset);
  constexpr std::size_t kChunk = 1 << 18;
  uLong crc = crc32(0, nullptr, 0);
  std::uint64_t written = 0;
  const auto deliver = [&](const unsigned char* data, std::size_t size) {
    if (size > m.size - written) return Problem(ZipProblem::SizeMismatch, m.path);
    crc = crc32(crc, data, static_cast<uInt>(size));
    written += size;
    return sink(data, size) ? ZipReport{} : Problem(ZipProblem::WriteFailed, m.path);
  };

  if (m.method == kMethodStored || m.compressedSize == 0) {
    for (std::uint64_t done = 0; done < m.compressedSize;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, m.compressedSize - done));
      if (ZipReport report = deliver(in + done, n); !report.ok()) return report;
      done += n;
    }
  } else {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return Problem(ZipProblem::BadData, m.path);
    struct End {
      z_stream* z;
      ~End() { inflateEnd(z); }
    } end{&z};
    std::vector<unsigned char> out(kChunk);
    std::uint64_t fed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      if (z.avail_in == 0 && fed < m.compressedSize) {
        const std::uint64_t n = std::min<std::uint64_t>(std::uint64_t{1} << 30, m.compressedSize - fed);
        z.next_in = const_cast<Bytef*>(in + fed);
        z.avail_in = static_cast<uInt>(n);
        fed += n;
      }
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      status = inflate(&z, Z_NO_FLUSH);
      if (status == Z_BUF_ERROR && z.avail_in == 0 && fed == m.compressedSize)
        return Problem(ZipProblem::SizeMismatch, m.path);  // the data ends before the stream does
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return Problem(ZipProblem::BadData, m.path);
      if (ZipReport report = deliver(out.data(), out.size() - z.avail_out); !report.ok()) return report;
    }
  }
  if (written != m.size) return Problem(ZipProblem::SizeMismatch, m.path);
  if (crc != m.crc) return Problem(ZipProblem::CrcMismatch, m.path);
  return {};
}

}  // namespace logic
