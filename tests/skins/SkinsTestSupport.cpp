#include "tests/skins/SkinsTestSupport.h"


#include <atomic>
#include <fstream>
#include <vector>

#include "framework/Ddx.h"
#include "framework/UiThread.h"

namespace skins_test {
namespace fs = std::filesystem;

InstallFixture::InstallFixture() {
  static std::atomic<int> counter{0};
  dir_ = fs::temp_directory_path() /
         ("mw-skins-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++));
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  testing_support::WriteValue(HKEY_CURRENT_USER, testing_support::SettingsKey("MW5.ini", "Installed"), "Path",
                              DirText());
}

InstallFixture::~InstallFixture() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void InstallFixture::WriteFile(const std::string& relativePath, const std::string& bytes) const {
  fs::path path = dir_ / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void InstallFixture::AddSkin(const std::string& folder, const std::string& name, const std::string& author,
                             skingen::Moment modified) const {
  skingen::SkinDesign design;
  design.folder = folder;
  design.name = name;
  design.author = author;
  design.notes = "Notes of " + name + ".";
  design.look = skingen::DemoSkinDesigns().front().look;
  design.modified = modified;
  skingen::WriteSkin(dir_, design);
}

void SetSkinSetting(const std::string& key, const std::string& value) {
  testing_support::WriteValue(HKEY_CURRENT_USER, testing_support::SettingsKey("mw5.ini", "MWZudoDA"), key, value);
}

std::string SkinSetting(const std::string& key) {
  return testing_support::ReadValue(HKEY_CURRENT_USER, testing_support::SettingsKey("mw5.ini", "MWZudoDA"), key)
      .value_or("<missing>");
}

bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs) {
  return fw::PumpMessagesUntil(done, timeoutMs) && done();
}

void SelectListItem(HWND list, int index) {
  fw::ListSetCurSel(list, index);
  fw::NotifyParent(list, LBN_SELCHANGE);
}

void SelectComboItem(HWND combo, int index) {
  fw::ComboSetCurSel(combo, index);
  fw::NotifyParent(combo, CBN_SELCHANGE);
}

void ItemCanvas::Clear(unsigned rgb) { canvas_.Fill(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)); }

void ItemCanvas::DrawItem(HWND owner, int controlId, int index, bool selected) {
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_LISTBOX;
  d.CtlID = static_cast<UINT>(controlId);
  d.itemID = static_cast<UINT>(index);
  d.itemAction = ODA_DRAWENTIRE;
  d.itemState = selected ? ODS_SELECTED : 0;
  d.hwndItem = GetDlgItem(owner, controlId);
  d.hDC = Dc();
  d.rcItem = RECT{0, 0, Width(), Height()};
  SendMessageA(owner, WM_DRAWITEM, static_cast<WPARAM>(controlId), reinterpret_cast<LPARAM>(&d));
}

}  // namespace skins_test
