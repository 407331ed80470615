#include "tests/install/InstallTestSupport.h"

#include <fstream>
#include <sstream>

#include "framework/Shell.h"

namespace install_test {

namespace fs = std::filesystem;

std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  if (!fs::exists(folder)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_directory()) {
      tree[relative + "/"];
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    tree[relative] = bytes.str();
  }
  return tree;
}

std::vector<std::string> Folders(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  return names;
}

MessageRecorder::MessageRecorder(int answer) {
  fw::SetMessageHook([this, answer](HWND, const std::string& text, const std::string& caption, UINT flags) {
    shown_.push_back({text, caption, flags});
    return answer;
  });
}

MessageRecorder::~MessageRecorder() { fw::SetMessageHook(nullptr); }

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TempFolder::TempFolder(const std::string& name)
    : path_(fs::temp_directory_path() / (name + "-" + std::to_string(GetCurrentProcessId()))) {
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace install_test
