#include "logic/skins/SkinCatalogue.h"

#include <algorithm>

namespace logic {

SkinSortMode SortModeFromSetting(int value) {
  if (value == 0) return SkinSortMode::SortByName;
  if (value == 1) return SkinSortMode::SortByAuthor;
  return SkinSortMode::SortByDate;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

SkinCatalogue::SkinCatalogue(SkinSortMode mode, UpperCaseFn upper) : mode_(mode), upper_(upper) {
  switch (mode) {
    case SkinSortMode::SortByName: nameColumn_ = 0, authorColumn_ = 2, dateColumn_ = 4; break;
    case SkinSortMode::SortByAuthor: nameColumn_ = 2, authorColumn_ = 0, dateColumn_ = 4; break;
    case SkinSortMode::SortByDate: nameColumn_ = 4, authorColumn_ = 2, dateColumn_ = 0; break;
  }
}

namespace {

// Text order: bytes compared as unsigned characters.
int CompareText(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool SkinCatalogue::Before(const Row& a, const Row& b) {
  if (int c = CompareText(a.foldedKey, b.foldedKey)) return c < 0;
  if (int c = CompareText(a.cells[0], b.cells[0])) return c < 0;
  if (int c = CompareText(a.foldedName, b.foldedName)) return c < 0;
  return CompareText(a.cells[kFolderColumn], b.cells[kFolderColumn]) < 0;
}

void SkinCatalogue::AddEntry(const SkinEntry& entry) {
  Row row;
  row.cells[kFolderColumn] = entry.folder;
  row.cells[kNotesColumn] = entry.notes;
  row.cells[nameColumn_] = entry.name;
  row.cells[authorColumn_] = entry.author;
  row.cells[dateColumn_] = entry.dateKey;
  row.foldedKey = upper_(row.cells[0]);
  row.foldedName = upper_(entry.name);
  rows_.insert(std::upper_bound(rows_.begin(), rows_.end(), row, Before), std::move(row));
}

const std::string& SkinCatalogue::Cell(int row, int column) const {
  static const std::string kNone;
  if (row < 0 || row >= Count() || column < 0 || column >= kColumnCount) return kNone;
  return rows_[row].cells[column];
}

int SkinCatalogue::FindSkinByName(std::string_view name) const {
  const std::string wanted = upper_(name);
  for (int i = 0; i < Count(); ++i)
    if (upper_(Name(i)) == wanted) return i;
  return mode_ == SkinSortMode::SortByName ? -1 : 0;
}

int SkinCatalogue::FindPrefix(int column, std::string_view text) const {
  const std::string wanted = upper_(text);
  for (int i = 0; i < Count(); ++i)
    if (upper_(Cell(i, column)).substr(0, wanted.size()) == wanted) return i;
  return 0;
}

int SkinCatalogue::FindSkinByPrefix(std::string_view text) const { return FindPrefix(nameColumn_, text); }

int SkinCatalogue::FindFolderByPrefix(std::string_view text) const { return FindPrefix(kFolderColumn, text); }

}  // namespace logic
