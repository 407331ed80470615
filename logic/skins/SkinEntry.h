// One installed skin as the catalogue lists it, and the built-in Disabled
// entry that stands for no skin at all.
#pragma once

#include <optional>
#include <string>

#include "logic/ini/ProfileSource.h"

namespace logic {

struct SkinEntry {
  std::string name;
  std::string folder;  // the folder name, not a path
  std::string author;
  std::string notes;
  std::string dateKey;  // installed-date key, or "1" when not sorting by date
};

// Notes shown when a skin's description has no "SpecialNotes".
inline const char kNoSpecialNotes[] = "The skin author did not provide any special notes.";

// Folder of the Disabled entry; folders starting with '_' are reserved.
inline const char kDisabledFolder[] = "_Disabled";
bool IsReservedFolder(const std::string& folder);

// The Skins page lists the Disabled entry's author with a leading space (so
// it sorts ahead when sorting by author); the select-skin dialog without.
enum class DisabledAuthor { LeadingSpace, Plain };
SkinEntry DisabledEntry(DisabledAuthor author);

// The entry a skin description gives for `folder`, or nothing when its
// "SkinName" is empty (the folder is then not a skin). Values are cut to
// 254 characters like every text read from a profile file.
std::optional<SkinEntry> EntryFromDescription(const ProfileSource& description, const std::string& folder,
                                              const std::string& dateKey);

}  // namespace logic
