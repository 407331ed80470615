// Helpers of the installer's tests: a picture of a folder tree to compare
// before and after, the message boxes shown (recorded and answered), and
// archives written to disk.
#pragma once

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace install_test {

// Every file below `folder` with its bytes, and every folder (ending in
// '/'), by path relative to `folder`.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder);

// Names of the folders directly in `folder`, spelt as the file system keeps them.
std::vector<std::string> Folders(const std::filesystem::path& folder);

struct Shown {
  std::string text, caption;
  UINT flags;
};

// Records the message boxes shown while it lives and answers them `answer`.
class MessageRecorder {
 public:
  explicit MessageRecorder(int answer = IDOK);
  ~MessageRecorder();
  const std::vector<Shown>& Messages() const { return shown_; }

 private:
  std::vector<Shown> shown_;
};

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A folder of its own in the temporary folder, removed at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace install_test
