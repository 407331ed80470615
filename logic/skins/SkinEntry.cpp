#include "logic/skins/SkinEntry.h"

namespace logic {

bool IsReservedFolder(const std::string& folder) { return !folder.empty() && folder.front() == '_'; }

SkinEntry DisabledEntry(DisabledAuthor author) {
  return SkinEntry{
      " Disabled", kDisabledFolder,
      author == DisabledAuthor::LeadingSpace ? " Orrisoft.Net, Inc" : "Orrisoft.Net, Inc",
      "This skin disables the skinning of the caption bar and borders of standard windows", "0"};
}

std::optional<SkinEntry> EntryFromDescription(const ProfileSource& description, const std::string& folder,
                                              const std::string& dateKey) {
  std::string name = description.GetString("TitlebarSkin", "SkinName", "");
  if (name.empty()) return std::nullopt;
  return SkinEntry{std::move(name), folder, description.GetString("TitlebarSkin", "SkinAuthor", ""),
                   description.GetString("TitlebarSkin", "SpecialNotes", kNoSpecialNotes), dateKey};
}

}  // namespace logic
