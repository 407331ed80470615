#include "config/acquire/ArchiveDownload.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "framework/Handles.h"
#include "logic/acquire/ArchiveAddress.h"
#include "logic/text/Ascii.h"
#include "logic/web/ServerAddress.h"

namespace {

// Each read of the transfer asks for at most this many bytes.
constexpr std::size_t kPieceBytes = 1024;
// Pieces are gathered and written in blocks of this size: one system call
// per 1 KB piece costs more than the transfer itself.
constexpr std::size_t kWriteBlock = 256 * 1024;
// A large archive may take longer than an exchange's overall limit, as long
// as it keeps arriving at this rate at least.
constexpr unsigned kSlowestBytesPerSecond = 8 * 1024;

constexpr char kPartialPrefix[] = "mwd";

// The names GetTempFileName gives: the prefix, one to four hexadecimal
// digits, ".tmp". A pattern search also matches short names, so every long
// name found is checked again.
bool IsPartialName(std::string_view name) {
  const std::string_view prefix = kPartialPrefix, suffix = ".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.size() > prefix.size() + 4 + suffix.size()) return false;
  if (!logic::StartsWithNoCase(name, prefix) || !logic::EndsWithNoCase(name, suffix)) return false;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A program that ended in the middle of a download leaves its partial file
// behind. Each download clears such leftovers first; a partial file that
// another download still writes is open without sharing, so it cannot be
// deleted and stays.
void RemoveLeftoverPartials(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  fw::FindHandle find(FindFirstFileA((folder + "\\" + kPartialPrefix + "*.tmp").c_str(), &found));
  if (!find) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsPartialName(found.cFileName))
      DeleteFileA((folder + "\\" + found.cFileName).c_str());
  } while (FindNextFileA(find.Get(), &found));
}

// A file in the install directory under a unique temporary name that is
// removed unless Commit renames it into place.
class PartialFile {
 public:
  explicit PartialFile(const std::string& folder) {
    RemoveLeftoverPartials(folder);
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(folder.c_str(), kPartialPrefix, 0, name)) return;
    path_ = name;
    block_.reserve(kWriteBlock);
    file_.Reset(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!file_) DeleteFileA(path_.c_str());
  }
  ~PartialFile() {
    file_.Reset();
    if (!committed_ && !path_.empty()) DeleteFileA(path_.c_str());
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  bool Open() const { return static_cast<bool>(file_); }

  bool Write(std::string_view bytes) {
    block_.append(bytes);
    return block_.size() < kWriteBlock || Flush();
  }

  // Writes what is gathered, closes the file and gives it its final name,
  // replacing a file of that name.
  bool Commit(const std::string& target) {
    if (!Flush()) return false;
    file_.Reset();
    committed_ = MoveFileExA(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    return committed_;
  }

 private:
  bool Flush() {
    DWORD written = 0;
    const bool ok = block_.empty() || (WriteFile(file_.Get(), block_.data(), static_cast<DWORD>(block_.size()),
                                                 &written, nullptr) &&
                                       written == block_.size());
    block_.clear();
    return ok;
  }

  std::string block_;
  std::string path_;
  fw::FileHandle file_;
  bool committed_ = false;
};

}  // namespace

ArchiveDownloadResult DownloadArchive(const ArchiveDownloadRequest& request) {
  ArchiveDownloadResult result;
  const logic::ArchiveAddress parts = logic::SplitArchiveAddress(request.address);
  const logic::ServerAddress server = logic::ParseServerAddress(parts.host, logic::ServerAddress{"", 0});
  if (server.host.empty() || !logic::IsSafeArchiveName(parts.fileName)) return result;

  PartialFile partial(request.installDir);
  if (!partial.Open()) return result;

  HttpGetRequest get;
  get.server = server;
  get.path = parts.path;
  get.reuseConnection = true;
  get.pieceSize = kPieceBytes;
  get.waitLimitMs = request.waitLimitMs;
  get.minimumBytesPerSecond = kSlowestBytesPerSecond;
  get.cancel = request.cancel;
  get.onPiece = [&partial](std::string_view piece) { return partial.Write(piece); };
  const HttpGetResult reply = HttpGet(get);
  result.status = reply.status;
  if (!reply.ok || reply.status != 200) return result;
  if (!partial.Commit(request.installDir + "\\" + parts.fileName)) return result;
  result.saved = true;
  result.fileName = parts.fileName;
  return result;
}
