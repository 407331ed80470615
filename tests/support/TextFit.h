// Whether a static control shows its whole text: the text, word-wrapped as
// the control draws it in the control's own font, must fit its client area.
#pragma once

#include <windows.h>

namespace testing_support {

bool TextFitsControl(HWND control);

}  // namespace testing_support
