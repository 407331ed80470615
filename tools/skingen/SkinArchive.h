// Skin archives made here: a small ZIP writer (members stored, as every ZIP
// reader accepts) and the two featured skins the stand-in skin service
// offers for download.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/skingen/DemoSkins.h"

namespace skingen {

// (member name, bytes) pairs; names use "/" between folders.
using ArchiveMembers = std::vector<std::pair<std::string, std::string>>;

// Writes a ZIP archive of the members; false when it could not be written.
bool WriteZip(const std::filesystem::path& archive, const ArchiveMembers& members);

// Writes the skin through a scratch folder and packs its files at the top
// of the archive, its description among them.
bool WriteSkinArchive(const std::filesystem::path& archive, const SkinDesign& design);

// The featured skins of the demo world's skin service: "Glacier" (the skin
// of the week) and "Ember" (the most popular skin), not in the demo set.
std::vector<SkinDesign> WebSkinDesigns();

// Writes <folder>.mwa of each featured skin into `dir`.
bool WriteWebSkinArchives(const std::filesystem::path& dir);

}  // namespace skingen
