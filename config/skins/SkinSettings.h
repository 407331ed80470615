// Where the skin library's settings live in the settings store.
#pragma once

namespace skin_settings {

inline const char kFile[] = "mw5.ini";
inline const char kSection[] = "MWZudoDA";
inline const char kSortModeRead[] = "SortMode";
inline const char kSortModeWritten[] = "SORTMODE";  // one value with the above: names ignore case
inline const char kCurrentSkin[] = "SkinSet2";
inline const char kCurrentSkinDefault[] = " Disabled";
inline const char kStyle[] = "SubSkin";
inline const char kUserMode[] = "UserMode";
inline const char kFade[] = "Fade";

}  // namespace skin_settings
