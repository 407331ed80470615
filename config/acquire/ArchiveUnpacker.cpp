#include "config/acquire/ArchiveUnpacker.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "config/acquire/FolderTree.h"
#include "config/acquire/AcquireTexts.h"
#include "config/acquire/PathText.h"
#include "framework/Handles.h"

namespace {

using Outcome = UnpackResult::Outcome;

// Archives past this size are refused unread: no skin comes near it, and a
// 32-bit process could not map it.
constexpr ULONGLONG kMaxArchiveBytes = 1ull << 30;

// The archive's bytes, mapped read-only for as long as this lives.
class MappedArchive {
 public:
  explicit MappedArchive(const std::wstring& path) {
    file_ = fw::FileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file_ || !GetFileSizeEx(file_.Get(), &size)) return;
    readable_ = true;
    tooLarge_ = static_cast<ULONGLONG>(size.QuadPart) > kMaxArchiveBytes;
    if (size.QuadPart == 0 || tooLarge_) return;  // an empty file cannot be mapped: it reads as no bytes
    mapping_ = fw::KernelHandle(CreateFileMappingW(file_.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (mapping_) view_ = fw::MappedView(MapViewOfFile(mapping_.Get(), FILE_MAP_READ, 0, 0, 0));
    if (view_)
      bytes_ = std::string_view(static_cast<const char*>(view_.Get()), static_cast<std::size_t>(size.QuadPart));
    else
      readable_ = false;
  }
  bool Readable() const { return readable_; }
  bool TooLarge() const { return tooLarge_; }
  std::string_view Bytes() const { return bytes_; }

 private:
  fw::FileHandle file_;
  fw::KernelHandle mapping_;
  fw::MappedView view_;
  std::string_view bytes_;
  bool readable_ = false;
  bool tooLarge_ = false;
};

std::string Utf8FromOem(std::string_view raw) { return CodePageFromWide(WideFromCodePage(raw, CP_OEMCP), CP_UTF8); }

bool EndsWithUis(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".uis";
}

// The longest folder the members may end up below: the staging folder, the
// skin folder, or the folder renamed after a description at the top.
std::size_t LongestFolderUnits(const logic::ZipArchive& zip, std::size_t installUnits, std::size_t folderUnits) {
  std::size_t longest = folderUnits;
  for (const logic::ZipMember& m : zip.Members())
    if (!m.folder && m.parts.size() == 1 && EndsWithUis(m.path))
      longest = std::max(longest, installUnits + 1 + logic::Utf16Length(m.path) - 4);
  return longest;
}

bool WriteMember(const logic::ZipArchive& zip, const logic::ZipMember& m, const std::wstring& folder,
                 logic::ZipReport* report) {
  std::wstring path = folder;
  for (std::size_t i = 0; i < m.parts.size(); ++i) {
    path += L"\\" + WideFromUtf8(m.parts[i]);
    const bool last = i + 1 == m.parts.size();
    if ((!last || m.folder) && !CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
  }
  if (m.folder) return true;
  fw::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  *report = zip.Extract(m, [&](const unsigned char* data, std::size_t size) {
    DWORD written = 0;
    return WriteFile(file.Get(), data, static_cast<DWORD>(size), &written, nullptr) && written == size;
  });
  return report->ok();
}

UnpackResult Fail(Outcome outcome, logic::ZipReport report = {}) { return UnpackResult{outcome, std::move(report)}; }

// Extracts every member below `staging`; on failure nothing of it remains.
UnpackResult ExtractAll(const logic::ZipArchive& zip, const std::wstring& staging) {
  RemoveTree(staging);  // one left by a run that ended abruptly
  if (!CreateDirectoryW(staging.c_str(), nullptr)) return Fail(Outcome::WriteFailed);
  for (const logic::ZipMember& m : zip.Members()) {
    logic::ZipReport report;
    if (WriteMember(zip, m, staging, &report)) continue;
    RemoveTree(staging);
    if (report.problem == logic::ZipProblem::WriteFailed || report.ok())
      return Fail(Outcome::WriteFailed, logic::ZipReport{logic::ZipProblem::WriteFailed, m.path});
    return Fail(Outcome::Refused, report);
  }
  return {};
}

// Puts the checked staging folder in the skin folder's place.
UnpackResult PlaceStaging(const std::wstring& staging, const std::wstring& folder) {
  const bool exists = GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
  const bool placed = exists ? MergeTreeInto(staging, folder) : MoveFileW(staging.c_str(), folder.c_str()) != 0;
  RemoveTree(staging);
  return placed ? UnpackResult{} : Fail(Outcome::PlaceFailed);
}

}  // namespace

UnpackResult UnpackArchive(const std::wstring& archive, const std::wstring& installDir,
                           const std::wstring& folderName) {
  const MappedArchive mapped(archive);
  if (!mapped.Readable()) return Fail(Outcome::Unreadable);
  if (mapped.TooLarge()) return Fail(Outcome::Refused, logic::ZipReport{logic::ZipProblem::TooLarge, {}});

  const std::wstring folder = installDir + L"\\" + folderName;
  const std::wstring staging = installDir + L"\\.installing-" + std::to_wstring(GetCurrentProcessId());
  logic::ZipOptions options;
  options.decodeName = Utf8FromOem;
  options.baseFolderUnits = std::max(staging.size(), folder.size());
  logic::ZipArchive zip;
  logic::ZipReport report = zip.Open(mapped.Bytes(), options);
  const std::size_t longest = report.ok() ? LongestFolderUnits(zip, installDir.size(), options.baseFolderUnits) : 0;
  if (report.ok() && longest > options.baseFolderUnits) {
    options.baseFolderUnits = longest;
    report = zip.Open(mapped.Bytes(), options);
  }
  if (!report.ok()) return Fail(Outcome::Refused, report);

  if (UnpackResult extracted = ExtractAll(zip, staging); !extracted.ok()) return extracted;
  return PlaceStaging(staging, folder);
}

std::string DescribeUnpackFailure(const UnpackResult& result) {
  switch (result.outcome) {
    case Outcome::Unpacked:
      return {};
    case Outcome::Unreadable:
      return acquire_texts::kRefusedUnreadable;
    case Outcome::WriteFailed:
      return acquire_texts::kRefusedWrite;
    case Outcome::PlaceFailed:
      return acquire_texts::kRefusedPlace;
    case Outcome::Refused:
      break;
  }
  std::string text = logic::DescribeZipProblem(result.report.problem);
  if (result.report.problem == logic::ZipProblem::BadName)
    text += std::string(": ") + logic::DescribeZipNameProblem(result.report.nameProblem) + ".";
  return text;
}
