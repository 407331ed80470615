// The scan of the install directory: which folders are skins, in which
// order each sort mode lists them, and their installed-date keys.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "config/skins/CatalogueScan.h"
#include "config/skins/SkinFiles.h"
#include "logic/skins/DateKey.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

using logic::SkinSortMode;
using Names = std::vector<std::string>;

Names NamesOf(const logic::SkinCatalogue& c) {
  Names names;
  for (int i = 0; i < c.Count(); ++i) names.push_back(c.Name(i));
  return names;
}

class CatalogueBuild : public testing::Test {
 protected:
  logic::SkinCatalogue Build(SkinSortMode mode) { return BuildCatalogue({install_.DirText(), mode}); }
  skins_test::InstallFixture install_;
};

TEST_F(CatalogueBuild, ListsTheDemoSkinsInNameOrderAndSkipsWhatIsNoSkin) {
  ASSERT_TRUE(install_.AddDemoAndOddSkins());
  EXPECT_EQ(NamesOf(Build(SkinSortMode::SortByName)),
            (Names{" Disabled", "Aurora", "Bronze Age", "Carbon", "Classic Steel", "Daybreak", "Emerald Glass",
                   "Frost", "Graphite", "Harbor Lights", "Lagoon", "Midnight", "Nordic Pine", "Orchid", "Petals",
                   "Quiet Harbor", "Retro Classic", "Sketch", "Sunset Strip", "tidepool", "Unsigned Work"}));
}

TEST_F(CatalogueBuild, SortsByAuthorWithTheEmptyAuthorFirst) {
  ASSERT_TRUE(install_.AddDemoAndOddSkins());
  logic::SkinCatalogue c = Build(SkinSortMode::SortByAuthor);
  EXPECT_EQ(c.Name(0), "Unsigned Work");  // no author: ahead of " Orrisoft.Net, Inc"
  EXPECT_EQ(c.Name(1), " Disabled");
  EXPECT_EQ(c.Author(2), "Ana Sousa");
  EXPECT_EQ(c.Author(c.Count() - 1), "Tomas Ferreira");
  // Equal authors follow the skin names.
  EXPECT_EQ(NamesOf(c)[c.Count() - 2], "Bronze Age");
}

TEST_F(CatalogueBuild, SortsByInstalledDateWithKeysFromTheFolderTimes) {
  ASSERT_TRUE(install_.AddDemoAndOddSkins());
  logic::SkinCatalogue c = Build(SkinSortMode::SortByDate);
  EXPECT_EQ(c.Name(0), " Disabled");
  EXPECT_EQ(c.Cell(0, c.dateColumn()), "0");
  EXPECT_EQ(c.Name(1), "Classic Steel");  // 2018, the oldest
  EXPECT_EQ(c.Name(c.Count() - 1), "Graphite");  // 29 February 2024
  for (const skingen::SkinDesign& design : skingen::DemoSkinDesigns()) {
    const skingen::Moment& m = design.modified;
    const int row = c.FindSkinByName(design.name);
    ASSERT_GT(row, 0) << design.name;
    EXPECT_EQ(c.Cell(row, c.dateColumn()), logic::InstalledDateKey({m.year, m.month, m.day, m.hour, m.minute}))
        << design.name;
  }
  // Outside the date order the key is "1".
  logic::SkinCatalogue byName = Build(SkinSortMode::SortByName);
  EXPECT_EQ(byName.Cell(1, byName.dateColumn()), "1");
}

TEST_F(CatalogueBuild, EntriesCarryTheirTexts) {
  ASSERT_TRUE(install_.AddDemoAndOddSkins());
  logic::SkinCatalogue c = Build(SkinSortMode::SortByName);
  const int quiet = c.FindSkinByName("Quiet Harbor");
  EXPECT_EQ(c.Folder(quiet), "Quiet");
  EXPECT_EQ(c.Author(quiet), "Kenji Watanabe");
  EXPECT_EQ(c.Notes(quiet), "The skin author did not provide any special notes.");
  EXPECT_EQ(c.Notes(c.FindSkinByName("Harbor Lights")), "Night harbour blue with a golden rim and ring buttons.");
  EXPECT_EQ(c.Author(c.FindSkinByName("Unsigned Work")), "");
  EXPECT_EQ(c.Author(c.FindSkinByName("Sunset Strip")), "Diego Mar\xEDn");
  EXPECT_EQ(c.Notes(0), "This skin disables the skinning of the caption bar and borders of standard windows");
}

// The demo world is what a new user sees first: every skin signed,
// described, capitalised, and every style named.
TEST_F(CatalogueBuild, TheDemoSetAloneIsComplete) {
  ASSERT_TRUE(skingen::WriteDemoSkins(install_.Dir()));
  logic::SkinCatalogue c = Build(SkinSortMode::SortByName);
  ASSERT_EQ(c.Count(), 1 + static_cast<int>(skingen::DemoSkinDesigns().size()));
  for (int row = 1; row < c.Count(); ++row) {
    EXPECT_FALSE(c.Author(row).empty()) << c.Name(row);
    EXPECT_NE(c.Notes(row), "The skin author did not provide any special notes.") << c.Name(row);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c.Name(row)[0]))) << c.Name(row);
  }
  for (const skingen::SkinDesign& design : skingen::DemoSkinDesigns())
    for (const skingen::StyleDesign& style : design.styles) EXPECT_TRUE(style.name.has_value()) << design.name;
}

TEST_F(CatalogueBuild, WithoutAnInstallDirectoryOnlyTheDisabledEntryRemains) {
  for (const std::string& dir : {std::string(), install_.DirText() + "\\missing"}) {
    logic::SkinCatalogue c = BuildCatalogue({dir, SkinSortMode::SortByName});
    EXPECT_EQ(NamesOf(c), Names{" Disabled"}) << dir;
  }
  EXPECT_EQ(NamesOf(Build(SkinSortMode::SortByDate)), Names{" Disabled"});  // empty directory
}

TEST_F(CatalogueBuild, FoldersBeyondThePathLimitAreSkipped) {
  install_.AddSkin("Short", "Short", "Ann");
  // install\F\F.uis longer than the platform's limit.
  const std::string longFolder(std::max<std::size_t>(10, (270 - install_.DirText().size()) / 2), 'L');
  install_.AddSkin(longFolder, "Far Away", "Ann");
  ASSERT_TRUE(std::filesystem::exists(install_.Dir() / longFolder / (longFolder + ".uis")));
  EXPECT_EQ(NamesOf(Build(SkinSortMode::SortByName)), (Names{" Disabled", "Short"}));
}

TEST_F(CatalogueBuild, ResolvesTheDescriptionOfEachStyle) {
  ASSERT_TRUE(install_.AddDemoAndOddSkins());
  const std::string dir = install_.DirText();
  EXPECT_EQ(ResolveSkinFile("Carbon", 0), dir + "\\Carbon\\Carbon.uis");
  EXPECT_EQ(ResolveSkinFile("Carbon", 2), dir + "\\Carbon\\Carbon_Blue.uis");
  EXPECT_EQ(ResolveSkinFile("Carbon", -1), dir + "\\Carbon\\Carbon.uis");
  EXPECT_EQ(ResolveSkinFile("Frost", 1), dir + "\\Frost\\Frost_Night.uis");
  EXPECT_EQ(ResolveSkinFile("Sketch", 1), dir + "\\Sketch\\SkinStyle1");  // no "Skin" key
  EXPECT_EQ(ResolveSkinFile("Midnight", 3), dir + "\\Midnight\\Midnight.uis");  // no style file
}

}  // namespace
