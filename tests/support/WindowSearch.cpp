#include "tests/support/WindowSearch.h"

#include <functional>

#include "framework/Ddx.h"

namespace testing_support {
namespace {

HWND FindFirst(HWND root, const std::function<bool(HWND)>& matches) {
  struct Search {
    const std::function<bool(HWND)>& matches;
    HWND found = nullptr;
  } search{matches};
  EnumChildWindows(
      root,
      [](HWND child, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Search*>(l);
        if (!s->matches(child)) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

HWND FindDescendant(HWND root, int id, const char* className) {
  return FindFirst(root, [&](HWND child) {
    char cls[64] = {};
    GetClassNameA(child, cls, sizeof cls);
    return GetDlgCtrlID(child) == id && lstrcmpiA(cls, className) == 0;
  });
}

HWND FindDescendantByText(HWND root, const std::string& text) {
  return FindFirst(root, [&](HWND child) { return fw::WindowText(child) == text; });
}

std::string DescribeThreadWindows(HWND window) {
  std::string seen;
  EnumThreadWindows(
      GetWindowThreadProcessId(window, nullptr),
      [](HWND top, LPARAM l) -> BOOL {
        if (!IsWindowVisible(top)) return TRUE;
        auto* text = reinterpret_cast<std::string*>(l);
        *text += "\n[" + fw::WindowText(top) + "]";
        FindFirst(top, [&](HWND child) {
          const std::string t = fw::WindowText(child);
          if (!t.empty() && IsWindowVisible(child)) *text += " \"" + t + "\"";
          return false;
        });
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen));
  return seen;
}

}  // namespace testing_support
