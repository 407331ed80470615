#include "config/acquire/ArchiveDownload.h"

#include <windows.h>

#include "framework/Handles.h"
#include "logic/acquire/ArchiveAddress.h"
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

// A file in the install directory under a unique temporary name that is
// removed unless Commit renames it into place.
class PartialFile {
 public:
  explicit PartialFile(const std::string& folder) {
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(folder.c_str(), "mwd", 0, name)) return;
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
