#include "framework/MessageMap.h"

namespace fw {

std::optional<LRESULT> MessageMap::Dispatch(UINT msg, WPARAM w, LPARAM l) {
  try {
    if (msg == WM_COMMAND) {
      auto it = commands_.find({LOWORD(w), HIWORD(w)});
      if (it != commands_.end()) {
        it->second();
        return 0;
      }
    } else if (msg == WM_DRAWITEM) {
      auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      auto it = drawItems_.find(static_cast<int>(d->CtlID));
      if (it != drawItems_.end()) {
        it->second(*d);
        return TRUE;
      }
    }
    auto it = messages_.find(msg);
    // A handler may answer nothing, asking for the default handling as well.
    if (it != messages_.end()) return it->second(w, l);
  } catch (...) {
    OutputDebugStringA("Mantlework: a handler failed with an exception\n");
    return 0;
  }
  return std::nullopt;
}

}  // namespace fw
