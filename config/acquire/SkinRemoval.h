// The delete command: removes the selected skin's files and, when nothing
// else is left in it, its folder.
#pragma once

#include <windows.h>

#include "logic/skins/SkinCatalogue.h"

// `row` is the list's selection (negative when none). `owner` is the Skins
// page.
void DeleteSkin(HWND owner, const logic::SkinCatalogue& catalogue, int row);
