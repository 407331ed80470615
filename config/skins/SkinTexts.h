// The texts of the skin library's windows, in one place.
#pragma once

namespace skin_texts {

inline const char kSelectedSkin[] = "Selected skin : ";
inline const char kDefaultStyle[] = "Default Skin Style";
inline const char kBuildingTitleSuffix[] = " - Building skin list...";
inline const char* const kSortItems[] = {"Sort by name", "Sort by author", "Sort by installed date"};
// Headings of the hidden catalogue store's columns (never shown).
inline const char kColumnName[] = "SKIN NAME";
inline const char kColumnFolder[] = "DIRECTORY";
inline const char kColumnAuthor[] = "SKIN AUTHOR";
inline const char kColumnDetails[] = "SKIN DETAILS";
inline const char kColumnDate[] = "SKIN DATE";

}  // namespace skin_texts
