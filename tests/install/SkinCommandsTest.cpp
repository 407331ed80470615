// The Skins page's install-from-disk and delete commands driven as a user
// drives them: the real file dialog (a path typed, OK or Cancel), the
// questions answered, and the list after the catalogue rebuild. Pictures of
// the file dialog, a refusal and the list are saved under screens/.
#include <gtest/gtest.h>
#include <windows.h>
// The file dialog's control ids; they need the platform's types first.
#include <dlgs.h>

#include <filesystem>
#include <string>

#include "config/acquire/AcquireTexts.h"
#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "logic/skins/SkinEntry.h"
#include "tests/apply/QuestionShot.h"
#include "tests/install/InstallTestSupport.h"
#include "tests/logic/ZipBuilder.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Screenshot.h"
#include "tools/skingen/DemoSkins.h"

namespace {

namespace fs = std::filesystem;
using install_test::MessageRecorder;
using install_test::Tree;
using skins_test::PumpUntil;
using skins_test::SkinSetting;

std::string ShotPath(const char* name) { return std::string(MW_BINARY_DIR "/screens/") + name + ".bmp"; }

// Lets the window paint and reach the screen before its picture is taken.
void SaveShotSoon(HWND window, const char* name) {
  fw::PumpMessagesUntil([] { return false; }, 600);
  testing_support::SaveWindowShot(window, ShotPath(name));
}

class SkinCommands : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
    install_.AddSkin("Aqua", "Aqua", "Zed");
    install_.AddSkin("Basalt", "Basalt", "Mia");
    ASSERT_TRUE(page_.Create(host_.Hwnd()));
    ShowWindow(page_.Hwnd(), SW_SHOW);
    WaitForBuild();
  }
  void TearDown() override { g_skinsPage = nullptr; }

  void WaitForBuild() {
    ASSERT_TRUE(PumpUntil([&] { return !page_.IsBuildingCatalogue(); }));
  }
  void Click(int id) { SendMessageA(page_.Item(id), BM_CLICK, 0, 0); }
  void SelectRow(int row) { skins_test::SelectListItem(page_.Item(IDC_SKINS_LIST), row); }
  int RowOf(const std::string& name) const { return page_.Catalogue().FindSkinByName(name); }

  // Clicks the install button and, in the file dialog, types `path` and
  // presses OK (or Cancel when `path` is empty).
  void InstallThroughDialog(const std::string& path, const char* shot = nullptr) {
    bool seen = false;
    skins_test::WhenWindowAppears(acquire_texts::kPickerTitle, [&](HWND dialog) {
      seen = true;
      if (shot) SaveShotSoon(dialog, shot);
      if (path.empty()) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      HWND name = GetDlgItem(dialog, cmb13);
      SetWindowTextA(name ? name : GetDlgItem(dialog, edt1), path.c_str());
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Click(IDC_SKINS_INSTALL_DISK);
    EXPECT_TRUE(seen);
    WaitForBuild();
  }

  skins_test::HostWindow host_;
  skins_test::InstallFixture install_;
  install_test::TempFolder picks_{"mw-picks"};
  CMyPropertyPage1 page_;
};

// An archive of a demo skin drawn by the skin generator.
std::string DemoSkinArchive(const fs::path& scratch, const std::string& folder) {
  // One description only: with several, the folder is named after the
  // first the directory search returns.
  skingen::SkinDesign design;
  for (const skingen::SkinDesign& d : skingen::DemoSkinDesigns())
    if (d.styles.empty() && d.look) design = d;
  design.folder = design.name = folder;
  design.author = "Tester";
  skingen::WriteSkin(scratch, design);
  zip_test::ZipBuilder zip;
  for (const auto& [path, bytes] : Tree(scratch / folder))
    if (path.back() != '/') zip.Add(path, bytes);
  return zip.Build();
}

TEST_F(SkinCommands, InstallFromDiskThroughTheFileDialog) {
  const fs::path archive = picks_.Path() / "Lagoon Pack.MWA";
  install_test::WriteBytes(archive, DemoSkinArchive(picks_.Path() / "made", "Lagoon"));
  skins_test::SetSkinSetting(install_settings::kLastFolder, picks_.Path().string());
  MessageRecorder messages;
  InstallThroughDialog(archive.string(), "install-file-dialog");
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_GT(RowOf("Lagoon"), 0);
  EXPECT_TRUE(Tree(install_.Dir() / "Lagoon") == Tree(picks_.Path() / "made" / "Lagoon"));
  EXPECT_FALSE(fs::exists(install_.Dir() / "Lagoon Pack"));
  EXPECT_EQ(SkinSetting(install_settings::kLastFolder), picks_.Path().string());
  // The rebuilt list selects the current skin again, not the new one.
  EXPECT_EQ(fw::ListCurSel(page_.Item(IDC_SKINS_LIST)), RowOf(" Disabled"));
  SelectRow(RowOf("Lagoon"));
  SaveShotSoon(page_.Hwnd(), "install-list-after");
}

TEST_F(SkinCommands, CancelLeavesEverythingAsItWas) {
  skins_test::SetSkinSetting(install_settings::kLastFolder, "C:\\");
  const auto before = Tree(install_.Dir());
  InstallThroughDialog("");
  EXPECT_EQ(SkinSetting(install_settings::kLastFolder), "C:\\");
  EXPECT_EQ(Tree(install_.Dir()), before);
}

// A refused archive, shown with the platform's own message box.
TEST_F(SkinCommands, RefusalIsShownAndNothingIsInstalled) {
  const fs::path archive = picks_.Path() / "Sneaky.zip";
  install_test::WriteBytes(archive,
                           zip_test::ZipBuilder().Add("Sneaky.uis", "x").Add("..\\..\\evil.exe", "MZ").Build());
  const auto before = Tree(install_.Dir());
  apply_tests::QuestionShot refusal(acquire_texts::kRefusedCaption, page_.Hwnd(), ShotPath("install-refused"), IDOK);
  InstallThroughDialog(archive.string());
  ASSERT_TRUE(refusal.Answered());
  EXPECT_NE(refusal.Text().find(archive.string()), std::string::npos);
  EXPECT_NE(refusal.Text().find("..\\..\\evil.exe"), std::string::npos);
  EXPECT_EQ(Tree(install_.Dir()), before);
}

TEST_F(SkinCommands, DeleteNeedsARealSkinSelected) {
  struct Case {
    int row;
    const char* text;
  };
  const Case cases[] = {{-1, acquire_texts::kSelectFirst}, {RowOf(" Disabled"), acquire_texts::kSelectNotDisabled}};
  for (const Case& c : cases) {
    const auto before = Tree(install_.Dir());
    SelectRow(c.row);
    MessageRecorder messages(IDYES);
    Click(IDC_SKINS_DELETE);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, c.text);
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kSelectCaption);
    EXPECT_EQ(messages.Messages()[0].flags, UINT(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(Tree(install_.Dir()), before);
  }
}

TEST_F(SkinCommands, DeleteAsksWithTheFullPathAndRemovesTheSkin) {
  install_.WriteFile("Basalt\\keep\\notes.txt", "kept");
  for (const int answer : {IDNO, IDYES}) {
    SelectRow(RowOf("Basalt"));
    MessageRecorder messages(answer);
    Click(IDC_SKINS_DELETE);
    WaitForBuild();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, (install_.Dir() / "Basalt").string());
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kDeleteQuestion);
    EXPECT_EQ(messages.Messages()[0].flags, UINT(MB_YESNO | MB_ICONWARNING));
  }
  // The sub-folder survives, so the folder stays; the skin is gone.
  EXPECT_EQ(Tree(install_.Dir() / "Basalt"),
            (std::map<std::string, std::string>{{"keep/", ""}, {"keep/notes.txt", "kept"}}));
  EXPECT_LT(RowOf("Basalt"), 0);

  SelectRow(RowOf("Aqua"));
  MessageRecorder messages(IDYES);
  Click(IDC_SKINS_DELETE);
  WaitForBuild();
  EXPECT_FALSE(fs::exists(install_.Dir() / "Aqua"));
  EXPECT_LT(RowOf("Aqua"), 0);
}

}  // namespace
