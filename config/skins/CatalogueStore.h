// The hidden list controls (1013) that the skin dialog templates carry for
// the catalogue: they get their column headings and nothing else. The rows
// themselves are kept by logic::SkinCatalogue, which sorts them the same
// way for every reader and costs no window message per row.
#pragma once

#include <windows.h>

enum class CatalogueColumns { WithDate, WithoutDate };

void AddCatalogueColumns(HWND store, CatalogueColumns columns);
