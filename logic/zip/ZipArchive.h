// Our reader of ZIP archives (skin archives ".MWA" and ".ZIP"), over zlib's
// inflate. The central directory is read first (its end record found by a
// bounded backward search) and every member checked before the caller
// writes anything: local headers must agree with the directory, members
// must not overlap, names must be safe below the target folder, sizes must
// stay within the limits below. Extraction then checks each member's length
// and CRC as it streams. Stored and deflated members, data descriptors,
// ZIP64 records, the UTF-8 name flag and the Unicode path field are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/zip/ZipNames.h"

namespace logic {

enum class ZipProblem {
  None,
  NotAnArchive,  // no end-of-directory record near the end of the file
  Truncated,     // a record or a member's data past the end of the file
  Inconsistent,  // records that disagree with each other
  MultiDisk,     // an archive split over several files
  Encrypted,
  UnsupportedMethod,  // neither stored nor deflated
  SymbolicLink,
  BadName,          // see ZipNameProblem
  DuplicateName,    // names equal when case is ignored, or a file where a folder is
  PathTooLong,      // the member's full path would pass the platform's limit
  OverlappingData,  // two members whose data share bytes
  TooManyMembers,
  TooLarge,      // total size beyond ZipLimits::maxTotalSize
  RatioTooHigh,  // total size beyond ZipLimits::maxRatio times the archive
  BadData,       // a broken deflate stream
  SizeMismatch,  // data longer or shorter than its declared size
  CrcMismatch,
  WriteFailed,  // the caller's sink refused the data
};

const char* DescribeZipProblem(ZipProblem problem);

// What a skin archive may unpack to. Skins are a few megabytes; these limits
// are far above any real skin and far below what would fill a disk.
struct ZipLimits {
  std::size_t maxMembers = 10000;
  std::uint64_t maxTotalSize = std::uint64_t{512} << 20;
  // Below this total any ratio is accepted (flat bitmaps deflate well).
  std::uint64_t ratioFreeSize = std::uint64_t{32} << 20;
  std::uint64_t maxRatio = 100;  // total size against the archive's size
};

struct ZipOptions {
  ZipLimits limits;
  // Turns a name stored without the UTF-8 flag (the maker's OEM code page)
  // into UTF-8; code page 437 when not set.
  std::function<std::string(std::string_view raw)> decodeName;
  // Length in UTF-16 units of the longest folder the members are written
  // below (without its trailing separator); 0 skips the path limit check.
  std::size_t baseFolderUnits = 0;
};

struct ZipMember {
  std::string path;  // UTF-8 components joined by '/'
  std::vector<std::string> parts;
  bool folder = false;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t headerOffset = 0;  // of the local header, in the file
  std::uint64_t dataOffset = 0;
};

// The problem and the member it was found in (empty when none applies).
struct ZipReport {
  ZipProblem problem = ZipProblem::None;
  std::string member;
  ZipNameProblem nameProblem = ZipNameProblem::None;
  bool ok() const { return problem == ZipProblem::None; }
};

// Receives a member's bytes in order; answers false to stop extraction.
using ZipSink = std::function<bool(const unsigned char* data, std::size_t size)>;

class ZipArchive {
 public:
  // Reads and checks the whole directory of `bytes`, which must stay alive
  // while the archive is used. Nothing is decompressed here.
  ZipReport Open(std::string_view bytes, const ZipOptions& options = {});

  const std::vector<ZipMember>& Members() const { return members_; }
  std::uint64_t TotalSize() const { return totalSize_; }

  // Streams one member's data to `sink`, checking its length and CRC.
  ZipReport Extract(const ZipMember& member, const ZipSink& sink) const;

 private:
  std::string_view bytes_;
  std::vector<ZipMember> members_;
  std::uint64_t totalSize_ = 0;
};

}  // namespace logic
