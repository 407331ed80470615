#include "framework/PageSheet.h"

namespace fw {

bool PageSheet::SetActivePage(int index) {
  if (index < 0 || index >= PageCount()) return false;
  Dialog& page = Page(index);
  if (!page.Hwnd() && !page.Create(Hwnd())) return false;
  if (active_ >= 0 && active_ != index && Page(active_).Hwnd()) ShowWindow(Page(active_).Hwnd(), SW_HIDE);
  SetWindowPos(page.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  active_ = index;
  return true;
}


}  // namespace fw
