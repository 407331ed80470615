#include "tests/acquire/AcquireFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/Shell.h"
#include "tests/support/RegistrySandbox.h"

namespace acquire_test {
namespace fs = std::filesystem;

void AcquireTest::SetUp() {
  skins_test::InitUi();
  ASSERT_TRUE(service_.Listening());
  SetMachineSetting("WebServer", service_.Address());
  SetMachineSetting("INET", "L");
  fw::SetMessageHook([this](HWND, const std::string& text, const std::string& caption, UINT flags) {
    shown_.push_back({text, caption, flags});
    return IDOK;
  });
  fw::SetShellOpenHook([this](HWND, const std::string& target) {
    opened_.push_back(target);
    return true;
  });
  recorderLog_ = install_.Dir().parent_path() / (install_.Dir().filename().string() + "-mwuser.log");
  fs::remove(recorderLog_);
  SetEnvironmentVariableA("MW_ICON_RECORDER_LOG", recorderLog_.string().c_str());
}

void AcquireTest::TearDown() {
  fw::SetMessageHook(nullptr);
  fw::SetShellOpenHook(nullptr);
  std::error_code ignored;
  fs::remove(recorderLog_, ignored);
}

void AcquireTest::SetMachineSetting(const std::string& key, const std::string& value) {
  testing_support::WriteValue(HKEY_LOCAL_MACHINE, testing_support::SettingsKey("MW5.ini", "MWZudoDA"), key, value);
}

std::vector<std::string> AcquireTest::InstallFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(install_.Dir()))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string AcquireTest::ReadInstallFile(const std::string& name) const {
  std::ifstream in(install_.Dir() / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AcquireTest::RouteSkinService(const char* type, std::vector<standin::WebReply> replies) {
  service_.Route(std::string("/mw/getskin.asp?type=") + type + "&", std::move(replies));
}

std::size_t AcquireTest::RequestsTo(const std::string& prefix) const {
  std::size_t n = 0;
  for (const auto& request : service_.Requests())
    if (request.Target().rfind(prefix, 0) == 0) ++n;
  return n;
}

std::size_t AcquireTest::UserFormStarts() const {
  std::ifstream in(recorderLog_, std::ios::binary);
  std::size_t starts = 0;
  std::string line;
  // The recorder writes the command line, then the argument count and the
  // arguments: one record per start, each starting with the command line.
  while (std::getline(in, line))
    if (line.find("mwuser.exe") != std::string::npos && line.front() == '"') ++starts;
  return starts;
}

}  // namespace acquire_test
