// Hosts property pages without a tab row: a page's window is created from
// its template the first time the page is shown, then kept (hidden when
// another page is current), so a page keeps its state while hidden.
#pragma once

#include <vector>

#include "framework/ChildWindow.h"
#include "framework/Dialog.h"

namespace fw {

class PageSheet : public ChildWindow {
 public:
  // Pages are owned by the caller and must outlive the sheet's window.
  void AddPage(Dialog& page) { pages_.push_back(&page); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  Dialog& Page(int index) const { return *pages_[index]; }

  // Makes page `index` current, creating its window on first use.
  bool SetActivePage(int index);
  int ActivePage() const { return active_; }

 private:
  std::vector<Dialog*> pages_;
  int active_ = -1;
};

}  // namespace fw
