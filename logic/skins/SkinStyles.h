// The style file of a skin (F\F.SSD): section "SkinStyles" key "Number"
// gives the number of styles N; sections SkinStyle0 .. SkinStyle<N-1> give
// each style's display "Name" and, from style 1 on, the "Skin" file (in
// the skin folder) that realises it. Style 0 is always the skin's own .uis.
#pragma once

#include <string>
#include <vector>

#include "logic/ini/ProfileSource.h"

namespace logic {

// "SkinStyle" followed by the index in decimal, without leading zeros.
std::string StyleSection(int style);

// N; 0 or less means the skin has no styles.
int StyleCount(const ProfileSource& styleFile);

// A style file can claim any number of styles; no skin has this many, and
// listing more would only stall the page on a broken or hostile file.
constexpr int kMaxListedStyles = 256;

// The display names of the N styles (a missing "Name" gives the section
// name), at most kMaxListedStyles of them; empty when the skin has no styles.
std::vector<std::string> StyleNames(const ProfileSource& styleFile);

// The file, relative to the skin folder, that realises `style`, or empty
// when the skin's own description does (style 0 or less, or no styles).
// A missing "Skin" key gives the section name itself.
std::string StyleSkinFile(const ProfileSource& styleFile, int style);

}  // namespace logic
