#include "config/acquire/ArchiveDownload.h"

#include <windows.h>

#include "framework/Handles.h"
#include "logic/acquire/ArchiveAddress.h"
#include "logic/web/ServerAddress.h"

namespace {

// The spec'd piece size of the transfer: each read asks for at most this.
constexpr std::size_t kPieceBytes = 1024;

// A file in the install directory under a unique temporary name that is
// removed unless Commit renames it into place.
class PartialFile {
 public:
  explicit PartialFile(const std::string& folder) {
    char name[MAX_PATH] = {};
    if (!GetTempFileNameA(folder.c_str(), "mwd", 0, name)) return;
    path_ = name;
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
    DWORD written = 0;
    return WriteFile(file_.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
  }

  // Closes the file and gives it its final name, replacing a file of that name.
  bool Commit(const std::string& target) {
    file_.Reset();
    committed_ = MoveFileExA(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    return committed_;
  }

 private:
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
