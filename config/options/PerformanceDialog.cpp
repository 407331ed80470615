#include "config/options/PerformanceDialog.h"

#include <commctrl.h>

#include "config/options/OptionSwitch.h"
#include "config/resources/OptionsIds.h"

namespace {

constexpr SwitchStore kFile = SwitchStore::ProfileFile;
// Position 1 of the trackbar: background applications repaint first.
const OptionSwitch kBackgroundFirst = {kFile, "mw.ini", "Global", "PerfMode", "PerfMode", 0, 1};
const ShownSwitches kSwitches = {
    {IDC_PERFORMANCE_DRAW_MODE, {kFile, "mw.ini", "Global", "DrawMode", "DrawMode", 0, 1}},
};

}  // namespace

PerformanceDialog::PerformanceDialog() : fw::Dialog(IDD_PERFORMANCE) {}

HWND PerformanceDialog::Order() const { return Item(IDC_PERFORMANCE_ORDER); }

bool PerformanceDialog::OnInitDialog() {
  SendMessageA(Order(), TBM_SETRANGE, TRUE, MAKELPARAM(0, 1));
  SendMessageA(Order(), TBM_SETPOS, TRUE, ReadSwitch(kBackgroundFirst) ? 1 : 0);
  LoadCheckBoxSwitches(Hwnd(), kSwitches);
  return true;
}

void PerformanceDialog::OnOK() {
  WriteSwitch(kBackgroundFirst, SendMessageA(Order(), TBM_GETPOS, 0, 0) != 0);
  SaveCheckBoxSwitches(Hwnd(), kSwitches);
  End(IDOK);
}
