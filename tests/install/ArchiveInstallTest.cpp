// InstallArchive on its own: where a skin lands and under which name, what
// is refused (generated hostile archives, the outside corpus) and that a
// refusal leaves the install directory exactly as it was; archives of one
// skin made by the common ZIP tools all install to the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/acquire/ArchiveInstaller.h"
#include "config/acquire/AcquireTexts.h"
#include "logic/zip/ZipArchive.h"
#include "tests/install/InstallTestSupport.h"
#include "tests/logic/ZipBuilder.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Corpus.h"
#include "tests/support/RegistrySandbox.h"

namespace {

namespace fs = std::filesystem;
using install_test::MessageRecorder;
using install_test::Tree;
using zip_test::Entry;
using zip_test::ZipBuilder;

class ArchiveInstall : public testing::Test {
 protected:
  void SetUp() override { skins_test::InitUi(); }

  // Writes `bytes` as the archive `fileName` outside the install directory
  // and installs it under the base name the disk command would take.
  bool Install(const std::string& fileName, const std::string& bytes, bool web = false) {
    const fs::path path = archives_.Path() / fileName;
    install_test::WriteBytes(path, bytes);
    return InstallArchive(path.string(), fileName.substr(0, fileName.size() - 4), web);
  }
  std::vector<std::string> Folders() const { return install_test::Folders(install_.Dir()); }

  skins_test::InstallFixture install_;
  install_test::TempFolder archives_{"mw-archives"};
};

std::string Uis(const std::string& name) { return "[TitlebarSkin]\r\nSkinName=" + name + "\r\n"; }

TEST_F(ArchiveInstall, FolderTakesTheDescriptionsName) {
  struct Case {
    const char* archive;
    const char* description;
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {"Foo.zip", "Bar.uis", {"Bar"}},
      {"Foo.MWA", "Foo.uis", {"Foo"}},
      {"Foo.zip", "foo.uis", {"foo"}},  // the comparison is exact
  };
  for (const Case& c : cases) {
    MessageRecorder messages;
    fs::remove_all(install_.Dir());
    fs::create_directories(install_.Dir());
    EXPECT_TRUE(Install(c.archive, ZipBuilder().Add(c.description, Uis("x")).Add("pics/top.bmp", "BM").Build()));
    EXPECT_EQ(Folders(), c.folders) << c.archive << " " << c.description;
    EXPECT_EQ(Tree(install_.Dir() / c.folders[0]).count("pics/top.bmp"), 1u);
    EXPECT_TRUE(messages.Messages().empty());
  }
}

TEST_F(ArchiveInstall, MembersInASubFolderGiveTheMissingDataBox) {
  for (const bool web : {false, true}) {
    MessageRecorder messages;
    EXPECT_FALSE(Install(web ? "Web.zip" : "Disk.zip", ZipBuilder().Add("Inner/Inner.uis", Uis("x")).Build(), web));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, acquire_texts::kMissingSkinData);
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kMissingSkinDataCaption);
    EXPECT_EQ(messages.Messages()[0].flags, UINT(MB_OK | MB_ICONINFORMATION));
  }
  // Both keep the archive's name: nothing to rename after.
  EXPECT_EQ(Tree(install_.Dir() / "Disk").count("Inner/Inner.uis"), 1u);
  EXPECT_EQ(Tree(install_.Dir() / "Web").count("Inner/Inner.uis"), 1u);
}

TEST_F(ArchiveInstall, TakenRenameTargetKeepsTheArchivesName) {
  install_.WriteFile("Bar\\Bar.uis", Uis("old"));
  EXPECT_TRUE(Install("Foo.zip", ZipBuilder().Add("Bar.uis", Uis("new")).Build()));
  EXPECT_EQ(Tree(install_.Dir() / "Bar"), (std::map<std::string, std::string>{{"Bar.uis", Uis("old")}}));
  EXPECT_EQ(Tree(install_.Dir() / "Foo"), (std::map<std::string, std::string>{{"Bar.uis", Uis("new")}}));
}

TEST_F(ArchiveInstall, InstallingAgainReplacesTheFiles) {
  ASSERT_TRUE(Install("Foo.zip", ZipBuilder().Add("Foo.uis", Uis("one")).Add("a/b.txt", "first").Build()));
  install_.WriteFile("Foo\\mine.txt", "kept");
  ASSERT_TRUE(Install("Foo.zip", ZipBuilder().Add("Foo.uis", Uis("two")).Add("A/B.txt", "second").Build()));
  const std::map<std::string, std::string> want = {
      {"Foo.uis", Uis("two")}, {"a/", ""}, {"a/b.txt", "second"}, {"mine.txt", "kept"}};
  EXPECT_EQ(Tree(install_.Dir() / "Foo"), want);
}

// The hostile archives, each refused with one box naming the archive, and
// the install directory left byte for byte as it was.
TEST_F(ArchiveInstall, RefusalsLeaveNothingBehind) {
  install_.WriteFile("Old\\Old.uis", Uis("old"));
  const auto with = [](Entry extra) {
    return ZipBuilder().Add("Evil.uis", Uis("evil")).Add("pics/top.bmp", std::string(70000, 'p')).Add(extra).Build();
  };
  const auto entry = [](const std::string& name, const std::function<void(Entry&)>& change = {}) {
    Entry e;
    e.name = name;
    e.data = std::string(3000, 'd');
    if (change) change(e);
    return e;
  };
  const std::map<std::string, std::string> archives = {
      {"parent", with(entry("../evil.uis"))},
      {"parent back", with(entry("..\\evil.uis"))},
      {"grandparent", with(entry("sub/../../../evil.uis"))},
      {"absolute", with(entry("/evil.uis"))},
      {"root back", with(entry("\\evil.uis"))},
      {"drive", with(entry("C:evil.uis"))},
      {"drive root", with(entry("C:\\evil.uis"))},
      {"unc", with(entry("\\\\server\\share\\evil.uis"))},
      {"device", with(entry("pics/con.bmp"))},
      {"port", with(entry("LPT3.txt"))},
      {"stream", with(entry("Evil.uis:payload"))},
      {"trailing dot", with(entry("pics./top.bmp"))},
      {"trailing blank", with(entry("readme.txt "))},
      {"control character", with(entry("read\x1bme.txt"))},
      {"symbolic link", with(entry("link", [](Entry& e) { e.madeBy = 0x0314, e.attributes = 0xA1FFu << 16; }))},
      {"case twin", with(entry("PICS/TOP.BMP"))},
      {"too long", with(entry(std::string(120, 'a') + "/" + std::string(120, 'b')))},
      {"encrypted", with(entry("secret.txt", [](Entry& e) { e.flags = 1; }))},
      {"bzip2", with(entry("b.txt", [](Entry& e) { e.method = 12; }))},
      {"size lie", with(entry("lie.txt", [](Entry& e) { e.declaredSize = 10; }))},
      {"crc lie", with(entry("crc.txt", [](Entry& e) { e.declaredCrc = 7; }))},
      {"overlap", ZipBuilder()
                      .Add(entry("Evil.uis", [](Entry& e) { e.deflate = false, e.declaredSize = 3040; }))
                      .Add("two.txt", "second")
                      .Build()},
      {"ratio bomb", ZipBuilder().Add("Evil.uis", "x").Add("zeros.bmp", std::string(48u << 20, '\0')).Build()},
      {"not a zip", std::string(4000, 'z')},
  };
  for (const auto& [what, bytes] : archives) {
    const auto before = Tree(install_.Dir());
    MessageRecorder messages;
    EXPECT_FALSE(Install("Evil.zip", bytes)) << what;
    EXPECT_EQ(Tree(install_.Dir()), before) << what;
    ASSERT_EQ(messages.Messages().size(), 1u) << what;
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kRefusedCaption) << what;
    EXPECT_NE(messages.Messages()[0].text.find((archives_.Path() / "Evil.zip").string()), std::string::npos) << what;
    EXPECT_EQ(messages.Messages()[0].flags, UINT(MB_OK | MB_ICONERROR)) << what;
  }
  EXPECT_FALSE(fs::exists(archives_.Path() / "evil.uis"));
  EXPECT_FALSE(fs::exists(install_.Dir().parent_path() / "evil.uis"));
}

// The base names of ".zip", "CON.zip", "dots..zip" and ".installing-1.zip"
// (a name like the staging folders'): refused before the archive is read.
TEST_F(ArchiveInstall, FileNamesThatGiveNoFolderAreRefused) {
  const fs::path archive = archives_.Path() / "Skin.zip";
  install_test::WriteBytes(archive, ZipBuilder().Add("Skin.uis", Uis("x")).Build());
  for (const char* fileName : {"", "CON", "dots.", ".installing-1"}) {
    const auto before = Tree(install_.Dir());
    MessageRecorder messages;
    EXPECT_FALSE(InstallArchive(archive.string(), fileName, false)) << fileName;
    EXPECT_EQ(Tree(install_.Dir()), before) << fileName;
    ASSERT_EQ(messages.Messages().size(), 1u) << fileName;
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kRefusedCaption);
  }
}

TEST_F(ArchiveInstall, NoInstallFolderIsRefused) {
  const fs::path archive = archives_.Path() / "Skin.zip";
  install_test::WriteBytes(archive, ZipBuilder().Add("Skin.uis", Uis("x")).Build());
  for (const std::string& dir : {std::string(), (install_.Dir() / "missing").string()}) {
    testing_support::WriteValue(HKEY_CURRENT_USER, testing_support::SettingsKey("MW5.ini", "Installed"), "Path", dir);
    MessageRecorder messages;
    EXPECT_FALSE(InstallArchive(archive.string(), "Skin", false)) << dir;
    ASSERT_EQ(messages.Messages().size(), 1u) << dir;
    EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kRefusedCaption);
    EXPECT_FALSE(fs::exists(install_.Dir() / "missing"));
    EXPECT_FALSE(fs::exists("\\Skin"));
  }
}

// Every archive of the corpus: the valid ones install (none holds a skin
// description, so each ends with the missing-data box), the others are
// refused and leave nothing; none writes outside.
TEST_F(ArchiveInstall, OutsideCorpus) {
  MW_REQUIRE_CORPUS();
  using logic::ZipProblem;
  const std::map<std::string, ZipProblem> refused = {
#include "tests/logic/ZipCorpusExpectations.inc"
  };
  for (const auto& file : fs::directory_iterator(fs::path(MW_CORPUS_DIR) / "zip")) {
    const std::string name = file.path().filename().string();
    const auto before = Tree(install_.Dir());
    MessageRecorder messages;
    EXPECT_FALSE(InstallArchive(file.path().string(), "Corpus", false)) << name;
    ASSERT_EQ(messages.Messages().size(), 1u) << name;
    if (refused.count(name)) {
      EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kRefusedCaption) << name;
      EXPECT_EQ(Tree(install_.Dir()), before) << name;
    } else {
      EXPECT_EQ(messages.Messages()[0].caption, acquire_texts::kMissingSkinDataCaption) << name;
      EXPECT_TRUE(fs::is_directory(install_.Dir() / "Corpus")) << name;
      fs::remove_all(install_.Dir() / "Corpus");
    }
  }
  EXPECT_FALSE(fs::exists("Z:\\tmp\\evil.txt"));
  EXPECT_FALSE(fs::exists("C:\\Temp\\evil.txt"));
}

// Archives of one demo skin by Info-ZIP, 7-Zip, bsdtar and Python (stored,
// deflated, streamed with data descriptors, ZIP64, backslash separators),
// made by make_archives.py before this test runs.
TEST_F(ArchiveInstall, ArchivesOfTheCommonToolsInstallTheSameFolder) {
  const fs::path made = MW_INTEROP_DIR;
  if (!fs::exists(made / "archives")) GTEST_SKIP() << "the archives of make_archives.py are missing";
  const auto want = Tree(made / "skin" / "Carbon");
  ASSERT_EQ(want.count("extras/deeper/notes.txt"), 1u);
  int installed = 0;
  for (const auto& archive : fs::directory_iterator(made / "archives")) {
    const std::string name = archive.path().filename().string();
    fs::remove_all(install_.Dir());
    fs::create_directories(install_.Dir());
    MessageRecorder messages;
    EXPECT_TRUE(InstallArchive(archive.path().string(), archive.path().stem().string(), false)) << name;
    EXPECT_EQ(Folders(), std::vector<std::string>{"Carbon"}) << name;
    EXPECT_TRUE(Tree(install_.Dir() / "Carbon") == want) << name;  // bitmaps: no dump of the bytes
    EXPECT_TRUE(messages.Messages().empty()) << name;
    ++installed;
  }
  EXPECT_EQ(installed, 9);
}

}  // namespace
