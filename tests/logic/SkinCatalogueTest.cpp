#include "logic/skins/SkinCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using logic::SkinCatalogue;
using logic::SkinEntry;
using logic::SkinSortMode;
using Folders = std::vector<std::string>;

// A small installation: one name starting with a lower-case letter, one
// empty author, two skins by one author; dates as keys.
std::vector<SkinEntry> Skins() {
  return {
      {"Midnight", "Midnight", "Mira", "n", "1037081670"},
      {"aqua", "Aqua", "", "n", "1037364479"},
      {"Bronze", "Bronze", "Tomas", "n", "1037363040"},
      {"Carbon", "Carbon", "Mira", "n", "1036000000"},
      {"9 Lives", "Nine", "Zed", "n", "1038000000"},
  };
}

SkinCatalogue Build(SkinSortMode mode) {
  SkinCatalogue c(mode);
  c.AddEntry(logic::DisabledEntry(logic::DisabledAuthor::LeadingSpace));
  for (const SkinEntry& e : Skins()) c.AddEntry(e);
  return c;
}

Folders FoldersOf(const SkinCatalogue& c) {
  Folders f;
  for (int i = 0; i < c.Count(); ++i) f.push_back(c.Folder(i));
  return f;
}

struct OrderCase {
  SkinSortMode mode;
  Folders order;
};

class SkinCatalogueOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SkinCatalogueOrder, FollowsTheKeyOfTheMode) {
  EXPECT_EQ(FoldersOf(Build(GetParam().mode)), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SkinCatalogueOrder,
    testing::Values(
        // " Disabled" ahead of digits and letters; case does not matter.
        OrderCase{SkinSortMode::SortByName, {"_Disabled", "Nine", "Aqua", "Bronze", "Carbon", "Midnight"}},
        // The empty author sorts ahead of " Orrisoft.Net, Inc"; equal authors
        // follow the skin name.
        OrderCase{SkinSortMode::SortByAuthor, {"Aqua", "_Disabled", "Carbon", "Midnight", "Bronze", "Nine"}},
        // "0" first, then the oldest key.
        OrderCase{SkinSortMode::SortByDate, {"_Disabled", "Carbon", "Midnight", "Bronze", "Aqua", "Nine"}}));

TEST(SkinCatalogue, CellsFollowTheColumnMapping) {
  struct Expect {
    SkinSortMode mode;
    int name, author, date;
  };
  for (Expect e : {Expect{SkinSortMode::SortByName, 0, 2, 4}, Expect{SkinSortMode::SortByAuthor, 2, 0, 4},
                   Expect{SkinSortMode::SortByDate, 4, 2, 0}}) {
    SkinCatalogue c(e.mode);
    c.AddEntry({"Name", "Folder", "Author", "Notes", "Date"});
    EXPECT_EQ(c.nameColumn(), e.name);
    EXPECT_EQ(c.authorColumn(), e.author);
    EXPECT_EQ(c.dateColumn(), e.date);
    EXPECT_EQ(c.Cell(0, e.name), "Name");
    EXPECT_EQ(c.Cell(0, e.author), "Author");
    EXPECT_EQ(c.Cell(0, e.date), "Date");
    EXPECT_EQ(c.Cell(0, 1), "Folder");
    EXPECT_EQ(c.Cell(0, 3), "Notes");
    EXPECT_EQ(c.Name(0), "Name");
    EXPECT_EQ(c.Author(0), "Author");
  }
}

TEST(SkinCatalogue, NoSelectionReadsAsEmptyText) {
  SkinCatalogue c = Build(SkinSortMode::SortByName);
  EXPECT_EQ(c.Folder(-1), "");
  EXPECT_EQ(c.Notes(c.Count()), "");
  EXPECT_EQ(c.Cell(0, 5), "");
}

TEST(SkinCatalogue, SortModeSettingMapsEverythingElseToDate) {
  EXPECT_EQ(logic::SortModeFromSetting(0), SkinSortMode::SortByName);
  EXPECT_EQ(logic::SortModeFromSetting(1), SkinSortMode::SortByAuthor);
  for (int v : {2, 7, -1}) EXPECT_EQ(logic::SortModeFromSetting(v), SkinSortMode::SortByDate) << v;
}

struct FindCase {
  SkinSortMode mode;
  const char* text;
  const char* folder;  // null: the answer is `row`
  int row;
};

class SkinCatalogueFindByName : public testing::TestWithParam<FindCase> {};

TEST_P(SkinCatalogueFindByName, FindsTheCurrentSkin) {
  const FindCase& c = GetParam();
  SkinCatalogue catalogue = Build(c.mode);
  int row = catalogue.FindSkinByName(c.text);
  if (c.folder)
    EXPECT_EQ(catalogue.Folder(row), c.folder) << c.text;
  else
    EXPECT_EQ(row, c.row) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinCatalogueFindByName,
    testing::Values(FindCase{SkinSortMode::SortByName, "Bronze", "Bronze", 0},
                    FindCase{SkinSortMode::SortByName, "AQUA", "Aqua", 0},
                    FindCase{SkinSortMode::SortByName, " Disabled", "_Disabled", 0},
                    FindCase{SkinSortMode::SortByName, "Removed Skin", nullptr, -1},
                    FindCase{SkinSortMode::SortByName, "Bronz", nullptr, -1},
                    FindCase{SkinSortMode::SortByAuthor, "bronze", "Bronze", 0},
                    FindCase{SkinSortMode::SortByAuthor, "Removed Skin", nullptr, 0},
                    FindCase{SkinSortMode::SortByDate, "Midnight", "Midnight", 0},
                    FindCase{SkinSortMode::SortByDate, "Removed Skin", nullptr, 0}));

class SkinCatalogueFindByPrefix : public testing::TestWithParam<FindCase> {};

TEST_P(SkinCatalogueFindByPrefix, FindsTheFirstRowThatStartsWithIt) {
  const FindCase& c = GetParam();
  SkinCatalogue catalogue = Build(c.mode);
  EXPECT_EQ(catalogue.FindSkinByPrefix(c.text), c.row) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinCatalogueFindByPrefix,
                         testing::Values(FindCase{SkinSortMode::SortByName, "aq", nullptr, 2},
                                         FindCase{SkinSortMode::SortByName, "BR", nullptr, 3},
                                         FindCase{SkinSortMode::SortByName, " d", nullptr, 0},
                                         FindCase{SkinSortMode::SortByName, "9 L", nullptr, 1},
                                         FindCase{SkinSortMode::SortByName, "zz", nullptr, 0},
                                         FindCase{SkinSortMode::SortByName, "Bronze and more", nullptr, 0},
                                         FindCase{SkinSortMode::SortByName, "", nullptr, 0},
                                         // Sorted by author the name is in cell 2.
                                         FindCase{SkinSortMode::SortByAuthor, "m", nullptr, 3},
                                         FindCase{SkinSortMode::SortByDate, "c", nullptr, 1}));

TEST(SkinCatalogue, FolderPrefixFindIsTheSelectSkinForm) {
  SkinCatalogue c(SkinSortMode::SortByName);
  c.AddEntry(logic::DisabledEntry(logic::DisabledAuthor::Plain));
  c.AddEntry({"B Aqua", "Aqua", "x", "n", "1"});
  c.AddEntry({"A Blue", "AquaBlue", "x", "n", "1"});
  EXPECT_EQ(c.Folder(c.FindFolderByPrefix("Aqua")), "AquaBlue");  // first row in name order
  EXPECT_EQ(c.Folder(c.FindFolderByPrefix("aqua")), "AquaBlue");
  EXPECT_EQ(c.FindFolderByPrefix(""), 0);
  EXPECT_EQ(c.FindFolderByPrefix("Nowhere"), 0);
  EXPECT_EQ(c.Folder(c.FindFolderByPrefix("_dis")), "_Disabled");
}

TEST(SkinCatalogue, TheUpperCaseConversionIsTheCallers) {
  // A conversion that also folds the Western accented letters, as the
  // platform's does for its code page.
  auto western = [](std::string_view t) {
    std::string s = logic::AsciiUpper(t);
    for (char& ch : s)
      if (static_cast<unsigned char>(ch) >= 0xE0 && static_cast<unsigned char>(ch) != 0xF7)
        ch = static_cast<char>(static_cast<unsigned char>(ch) - 0x20);
    return s;
  };
  SkinCatalogue c(SkinSortMode::SortByName, +western);
  c.AddEntry({"\xC9t\xE9", "Ete", "", "", "1"});
  EXPECT_EQ(c.FindSkinByPrefix("\xE9T"), 0);
  c.AddEntry({"Alpha", "Alpha", "", "", "1"});
  EXPECT_EQ(c.FindSkinByPrefix("\xE9T"), 1);
  EXPECT_EQ(c.FindSkinByName("\xE9T\xC9"), 1);
}

}  // namespace
