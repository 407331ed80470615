#include "tests/apply/CommandsFixture.h"

#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "shared/SettingsStore.h"
#include "tests/apply/SkinsPageDriver.h"

namespace apply_tests {
namespace {

void ReadTree(HKEY root, const std::string& path, SettingsTree& out) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  for (DWORD i = 0;; ++i) {
    char name[512];
    DWORD nameSize = sizeof name;
    std::vector<BYTE> data(70000);
    DWORD dataSize = static_cast<DWORD>(data.size()), type = 0;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS) break;
    out[path + "|" + name] = std::to_string(type) + ":" + std::string(data.begin(), data.begin() + dataSize);
  }
  for (DWORD i = 0;; ++i) {
    char name[512];
    DWORD nameSize = sizeof name;
    if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    out[path + "\\" + name] = "(key)";
    ReadTree(root, path + "\\" + name, out);
  }
  RegCloseKey(key);
}

}  // namespace

SettingsTree ReadSettingsTree() {
  SettingsTree tree;
  ReadTree(HKEY_CURRENT_USER, "SOFTWARE\\Orrisoft", tree);
  return tree;
}

void CommandsTest::SetUp() {
  fw::InitUiThread();
  fw::SetMessageHook([this](HWND, const std::string& text, const std::string& caption, UINT flags) {
    shown_.push_back({text, caption, flags});
    if (answers_.empty()) return IDNO;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

void CommandsTest::TearDown() {
  main_.reset();
  fw::SetMessageHook(nullptr);
}

void CommandsTest::OpenMainWindow() {
  main_ = std::make_unique<CMainDialog>();
  ASSERT_NE(main_->Create(nullptr), nullptr);
  ShowWindow(Main(), SW_SHOW);
  ASSERT_TRUE(WaitForSkinList());
}

void CommandsTest::Click(int id) { SendMessageA(GetDlgItem(Main(), id), BM_CLICK, 0, 0); }

void CommandsTest::SelectSkin(const std::string& name, int style) { ASSERT_TRUE(SelectSkinCard(name, style)); }

std::optional<std::string> CommandsTest::Setting(const std::string& section, const std::string& key) const {
  return testing_support::ReadValue(HKEY_CURRENT_USER, testing_support::SettingsKey("MW5.ini", section), key);
}

void CommandsTest::SetSetting(const std::string& section, const std::string& key, const std::string& value) const {
  ProfileSetString(section, key, value, "MW5.ini");
}

}  // namespace apply_tests
