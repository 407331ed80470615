#include "tests/skins/SkinsTestSupport.h"


#include <atomic>
#include <fstream>
#include <optional>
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

bool InstallFixture::AddDemoAndOddSkins() const {
  bool ok = skingen::WriteDemoSkins(dir_);
  const skingen::TitleLook look = skingen::DemoSkinDesigns().front().look.value();
  auto odd = [&](std::string folder, std::string name, std::optional<std::string> author,
                 std::optional<std::string> notes, skingen::Moment modified) {
    skingen::SkinDesign design;
    design.folder = std::move(folder);
    design.name = std::move(name);
    design.author = std::move(author);
    design.notes = std::move(notes);
    design.look = look;
    design.modified = modified;
    return design;
  };
  using skingen::StyleDesign;
  std::vector<skingen::SkinDesign> designs = {
      odd("Tidepool", "tidepool", "Ana Sousa", "Rock pools.", {2022, 3, 3, 9, 0}),
      odd("Unsigned", "Unsigned Work", std::string(), "Nobody signed it.", {2020, 4, 4, 10, 0}),
      odd("Quiet", "Quiet Harbor", "Kenji Watanabe", std::nullopt, {2021, 5, 5, 11, 0}),
      odd("Petals", "Petals", "Lena Park", "Its styles have no names of their own.", {2022, 6, 6, 12, 0}),
      odd("Sketch", "Sketch", "Erik Dahl", "Its styles name no file.", {2019, 7, 7, 13, 0}),
      odd(".old", "Old Aurora", "Mira Lindqvist", "Hidden folder.", {2020, 8, 8, 14, 0}),
      odd("Mismatch", "Mismatched Name", "Erik Dahl", "Described by Other.uis.", {2020, 9, 9, 15, 0}),
  };
  designs[3].styles = {StyleDesign{std::nullopt, std::nullopt, std::nullopt},
                       StyleDesign{std::nullopt, "Petals_Two.uis", look}};
  designs[4].styles = {StyleDesign{"Sketch Day", std::nullopt, std::nullopt},
                       StyleDesign{"Sketch Night", std::nullopt, std::nullopt}};
  designs[6].descriptionFile = "Other.uis";
  for (const skingen::SkinDesign& design : designs) ok &= skingen::WriteSkin(dir_, design);
  WriteFile("Broken\\title.bmp", "BM");
  WriteFile("Nameless\\Nameless.uis", "[TitlebarSkin]\r\nSkinName=\r\nSkinAuthor=Nobody\r\n");
  return ok;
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

void ItemCanvas::DrawItem(HWND owner, int controlId, int index, bool selected, UINT moreState) {
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_LISTBOX;
  d.CtlID = static_cast<UINT>(controlId);
  d.itemID = static_cast<UINT>(index);
  d.itemAction = ODA_DRAWENTIRE;
  d.itemState = (selected ? ODS_SELECTED : 0) | moreState;
  d.hwndItem = GetDlgItem(owner, controlId);
  d.hDC = Dc();
  d.rcItem = RECT{0, 0, Width(), Height()};
  SendMessageA(owner, WM_DRAWITEM, static_cast<WPARAM>(controlId), reinterpret_cast<LPARAM>(&d));
}

}  // namespace skins_test
