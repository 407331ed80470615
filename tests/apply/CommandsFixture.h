// The main window over a test's own install directory, driven as a user
// drives it: pick a skin card and a style, press a command button. Message
// boxes are answered by the test and recorded.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/shell/CMainDialog.h"
#include "tests/apply/SkinWorld.h"
#include "tests/support/RegistrySandbox.h"

namespace apply_tests {

constexpr int kApplyButton = 3;
constexpr int kUnloadButton = 4;
constexpr int kCancelButton = 5;
constexpr int kOkButton = 6;

struct ShownMessage {
  std::string text;
  std::string caption;
  UINT flags;
};

// Every value of the per-user settings tree, "key path|value name" -> data.
using SettingsTree = std::map<std::string, std::string>;
SettingsTree ReadSettingsTree();

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the main window and waits until the Skins page has listed the skins.
  void OpenMainWindow();
  HWND Main() const { return main_ ? main_->Hwnd() : nullptr; }
  void Click(int id);
  // Selects the card of the skin named `name` and style `style` in the style box.
  void SelectSkin(const std::string& name, int style = 0);

  // "MW5.ini" values; nothing when missing.
  std::optional<std::string> Setting(const std::string& section, const std::string& key) const;
  void SetSetting(const std::string& section, const std::string& key, const std::string& value) const;

  // Message boxes answer from this queue (IDNO when it is empty).
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;

  testing_support::RegistrySandbox sandbox_;
  SkinWorld world_;
  std::unique_ptr<CMainDialog> main_;
};

}  // namespace apply_tests
