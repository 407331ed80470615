#include "tests/apply/SkinsPageDriver.h"

#include "config/resources/SkinsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/Ddx.h"
#include "framework/UiThread.h"

namespace apply_tests {

::testing::AssertionResult WaitForSkinList() {
  if (!fw::PumpMessagesUntil([] { return g_skinsPage && !g_skinsPage->IsBuildingCatalogue(); }, 15000))
    return ::testing::AssertionFailure() << "the skin list was not built within 15 s";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SelectSkinCard(const std::string& name, int style) {
  if (!g_skinsPage) return ::testing::AssertionFailure() << "no Skins page";
  const logic::SkinCatalogue& catalogue = g_skinsPage->Catalogue();
  int row = -1;
  for (int i = 0; i < catalogue.Count() && row < 0; ++i)
    if (catalogue.Name(i) == name) row = i;
  if (row < 0) return ::testing::AssertionFailure() << "no card for " << name;
  HWND list = g_skinsPage->Item(IDC_SKINS_LIST);
  fw::ListSetCurSel(list, row);
  fw::NotifyParent(list, LBN_SELCHANGE);
  HWND styles = g_skinsPage->Item(IDC_SKINS_STYLE);
  fw::ComboSetCurSel(styles, style);
  fw::NotifyParent(styles, CBN_SELCHANGE);
  if (g_skinsPage->GetSelectedStyleIndex() != style)
    return ::testing::AssertionFailure() << name << " has no style " << style;
  return ::testing::AssertionSuccess();
}

}  // namespace apply_tests
