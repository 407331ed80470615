#include "config/skins/CatalogueStore.h"

#include <commctrl.h>

#include "config/skins/SkinTexts.h"

namespace {

void InsertColumn(HWND store, int position, int subItem, const char* heading) {
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  column.cx = 100;
  column.pszText = const_cast<char*>(heading);
  column.iSubItem = subItem;
  SendMessageA(store, LVM_INSERTCOLUMNA, position, reinterpret_cast<LPARAM>(&column));
}

}  // namespace

void AddCatalogueColumns(HWND store, CatalogueColumns columns) {
  if (!store) return;
  InsertColumn(store, 0, 0, skin_texts::kColumnName);
  InsertColumn(store, 1, 1, skin_texts::kColumnFolder);
  InsertColumn(store, 2, 2, skin_texts::kColumnAuthor);
  InsertColumn(store, 3, 3, skin_texts::kColumnDetails);
  // The date column goes ahead of the details; its cells are the fifth.
  if (columns == CatalogueColumns::WithDate) InsertColumn(store, 3, 4, skin_texts::kColumnDate);
}
