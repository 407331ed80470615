#include "tests/support/TextFit.h"

#include <string>

#include "framework/Ddx.h"
#include "framework/Handles.h"

namespace testing_support {

bool TextFitsControl(HWND control) {
  const std::string text = fw::WindowText(control);
  RECT client;
  GetClientRect(control, &client);
  fw::WindowDc dc(control);
  fw::SelectScope font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
  // A word longer than the width would be broken mid-word: that is cut too.
  RECT needed{0, 0, client.right, 0};
  DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return needed.right <= client.right && needed.bottom <= client.bottom;
}

}  // namespace testing_support
