#include "tests/backgrounds/BackgroundsTestSupport.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace backgrounds_test {
namespace {

void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

BOOL CALLBACK FindListView(HWND hwnd, LPARAM found) {
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpiA(cls, WC_LISTVIEWA) == 0) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FileNameBox(HWND dialog) {
  for (int id : {cmb13, edt1})
    if (HWND box = GetDlgItem(dialog, id)) return box;
  return nullptr;
}

}  // namespace

std::string BmpFile(int w, int h, const std::function<COLORREF(int x, int y)>& colourAt, bool topDown) {
  const int stride = (w * 3 + 3) / 4 * 4;
  std::string bytes = "BM";
  Put(bytes, 54 + stride * h, 4);
  Put(bytes, 0, 4);
  Put(bytes, 54, 4);
  Put(bytes, 40, 4);
  Put(bytes, static_cast<std::uint32_t>(w), 4);
  Put(bytes, static_cast<std::uint32_t>(topDown ? -h : h), 4);
  Put(bytes, 1, 2);
  Put(bytes, 24, 2);
  for (int i = 0; i < 6; ++i) Put(bytes, 0, 4);
  for (int row = 0; row < h; ++row) {
    const int y = topDown ? row : h - 1 - row;
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colourAt(x, y);
      bytes.push_back(static_cast<char>(GetBValue(c)));
      bytes.push_back(static_cast<char>(GetGValue(c)));
      bytes.push_back(static_cast<char>(GetRValue(c)));
    }
    bytes.append(static_cast<std::size_t>(stride - w * 3), '\0');
  }
  return bytes;
}

std::string TwoBandBmp(int w, int h, COLORREF top, COLORREF bottom) {
  return BmpFile(w, h, [=](int, int y) { return y < h / 2 ? top : bottom; });
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

RECT BoundsOf(const testing_support::PixelCanvas& canvas, const std::function<bool(COLORREF)>& match) {
  RECT r{canvas.Width(), canvas.Height(), 0, 0};
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (match(canvas.Pixel(x, y))) {
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  return r.right == 0 ? RECT{} : r;
}

void DrawControl(HWND owner, int id, const testing_support::PixelCanvas& canvas) {
  DRAWITEMSTRUCT d{};
  d.CtlType = ODT_BUTTON;
  d.CtlID = static_cast<UINT>(id);
  d.itemAction = ODA_DRAWENTIRE;
  d.hwndItem = GetDlgItem(owner, id);
  d.hDC = canvas.Dc();
  d.rcItem = RECT{0, 0, canvas.Width(), canvas.Height()};
  SendMessageA(owner, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&d));
}

void PrintControl(HWND control, const testing_support::PixelCanvas& canvas) {
  SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
}

HWND FileListView(HWND dialog) {
  HWND found = nullptr;
  EnumChildWindows(dialog, FindListView, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool SelectFileInList(HWND dialog, const std::string& name) {
  HWND list = FileListView(dialog);
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[MAX_PATH] = "";
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text, static_cast<int>(name.size()), name.c_str(),
                       static_cast<int>(name.size())) != CSTR_EQUAL)
      continue;
    // What a click does: the clicked entry alone is selected and focused.
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&state));
    return true;
  }
  return false;
}

void TypeFileName(HWND dialog, const std::string& text) { SetWindowTextA(FileNameBox(dialog), text.c_str()); }

void PressOpen(HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

std::string DialogFolder(HWND dialog) {
  char path[MAX_PATH] = "";
  SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof path, reinterpret_cast<LPARAM>(path));
  return path;
}

}  // namespace backgrounds_test
