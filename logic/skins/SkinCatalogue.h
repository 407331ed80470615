// The catalogue of installed skins: rows of five text cells kept in
// ascending order of cell 0, the sort key. Which field sits in which cell
// depends on the sort mode; the folder is always cell 1 and the notes
// cell 3. Every reader takes the name from nameColumn() and the author from
// authorColumn() of a row.
//
// Keys compare as text, never as numbers, without regard to case (through
// the upper-case conversion the catalogue is given); rows with equal keys
// follow the skin name, then the folder, so the order never depends on the
// order in which the disk lists the folders.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "logic/skins/SkinEntry.h"

namespace logic {

// The values are those of the "SortMode" setting and the sort box's items.
enum class SkinSortMode { SortByName = 0, SortByAuthor = 1, SortByDate = 2 };

// "SortMode": 0 name, 1 author, anything else installed date.
SkinSortMode SortModeFromSetting(int value);

// Upper-cases text for matching and sorting. The program passes the
// platform's conversion for its code page; AsciiUpper is the portable one.
using UpperCaseFn = std::string (*)(std::string_view);
std::string AsciiUpper(std::string_view text);

class SkinCatalogue {
 public:
  static constexpr int kFolderColumn = 1;
  static constexpr int kNotesColumn = 3;
  static constexpr int kColumnCount = 5;

  explicit SkinCatalogue(SkinSortMode mode = SkinSortMode::SortByName, UpperCaseFn upper = AsciiUpper);

  SkinSortMode Mode() const { return mode_; }
  int nameColumn() const { return nameColumn_; }
  int authorColumn() const { return authorColumn_; }
  int dateColumn() const { return dateColumn_; }

  // Inserts one row at its sorted place.
  void AddEntry(const SkinEntry& entry);

  int Count() const { return static_cast<int>(rows_.size()); }
  // A cell of a row; empty text for a row or column that does not exist
  // (row -1 is "no selection").
  const std::string& Cell(int row, int column) const;
  const std::string& Name(int row) const { return Cell(row, nameColumn_); }
  const std::string& Author(int row) const { return Cell(row, authorColumn_); }
  const std::string& Folder(int row) const { return Cell(row, kFolderColumn); }
  const std::string& Notes(int row) const { return Cell(row, kNotesColumn); }

  // The current skin after a build. Sorted by name: the first row whose
  // name is the text (case ignored), -1 when none. Otherwise: the first row
  // whose upper-cased name equals the upper-cased text, 0 when none.
  int FindSkinByName(std::string_view name) const;
  // The first row whose upper-cased name, cut to the length of the
  // upper-cased text, equals it; 0 when none (so an empty text gives 0).
  int FindSkinByPrefix(std::string_view text) const;
  // The same over the folders (the select-skin dialog's form).
  int FindFolderByPrefix(std::string_view text) const;

 private:
  struct Row {
    std::array<std::string, kColumnCount> cells;
    std::string foldedKey;
    std::string foldedName;
  };
  static bool Before(const Row& a, const Row& b);
  int FindPrefix(int column, std::string_view text) const;

  SkinSortMode mode_;
  UpperCaseFn upper_;
  int nameColumn_, authorColumn_, dateColumn_;
  std::vector<Row> rows_;
};

}  // namespace logic
