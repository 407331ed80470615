// The project's private window messages, in one place so no two collide.
#pragma once

#include <windows.h>

namespace fw {

// A closure posted from a worker thread to the UI thread (UiThread.cpp).
constexpr UINT WM_MW_RUN_ON_UI = WM_APP + 1;

}  // namespace fw
