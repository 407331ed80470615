// Demo skins written into an install directory: real skin folders with
// their descriptions (.uis), style files (.SSD), title-bar pictures with key
// pixels, a Basic skin, a wallpaper and an icon theme. Used by the demo
// world, the tests and the benchmarks; everything here is made by this
// project. The tests add their own odd cases beside the demo set.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/skingen/FolderTime.h"
#include "tools/skingen/TitleBar.h"

namespace skingen {

// One style of a skin's style file. A style with a `look` gets its own
// description file `file` with its own picture.
struct StyleDesign {
  std::optional<std::string> name;  // no "Name" key when empty
  std::optional<std::string> file;  // no "Skin" key when empty
  std::optional<TitleLook> look;
};

struct SkinDesign {
  std::string folder;
  std::string name;                    // "SkinName"
  std::optional<std::string> author;   // no "SkinAuthor" key when empty
  std::optional<std::string> notes;    // no "SpecialNotes" key when empty
  std::optional<TitleLook> look;       // the "top" picture; none for a Basic skin
  int pictureWidth = 150;
  int frameHeight = 30;
  std::optional<int> topFrame = 2;     // no "TopFrame" key when empty
  // A Basic skin: no "top" picture and no "ButtonCount", an "ActiveTitle"
  // band drawn from `basicLeft` to `basicRight` instead.
  bool basic = false;
  Colour basicLeft, basicRight;
  std::vector<StyleDesign> styles;       // none: no style file
  bool wallpaper = false;              // "WallPaper" and the picture
  bool iconTheme = false;              // "IconTheme" and the theme file
  Colour buttonFace = Rgb(212, 208, 200);
  Colour background = Rgb(58, 110, 165);
  Moment modified;
  std::string descriptionFile;         // default: <folder>.uis
};

// Writes one skin folder; returns false when a file could not be written.
bool WriteSkin(const std::filesystem::path& installDir, const SkinDesign& design);

// The demo set: fifteen complete skins of different looks, names and authors.
std::vector<SkinDesign> DemoSkinDesigns();

// Writes the demo set.
bool WriteDemoSkins(const std::filesystem::path& installDir);

// Writes `count` plain skins sharing one picture (benchmarks).
bool WriteBulkSkins(const std::filesystem::path& installDir, int count);

}  // namespace skingen
