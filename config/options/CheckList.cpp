#include "config/options/CheckList.h"

#include <algorithm>

#include "framework/Canvas.h"
#include "framework/Ddx.h"

namespace {

constexpr int kHeaderTextLeft = 5;
constexpr int kItemTextLeft = 49;
constexpr int kTextTop = 3;
constexpr int kTextRightMargin = 7;
constexpr int kFontHeight = 14;
// The labels are fixed texts of the program; no word wrap, top-aligned. A
// label wider than its row (fonts differ between systems) ends in "..."
// rather than in half a letter.
constexpr UINT kTextFormat = DT_VCENTER | DT_END_ELLIPSIS;

// The check mark: seven columns, each three pixels tall, whose top rows
// form a "V" (glyph coordinates).
constexpr int kMarkLeft = 3;
constexpr int kMarkTops[] = {5, 6, 7, 6, 5, 4, 3};
constexpr int kMarkThickness = 3;
constexpr int kFrameWidth = 2;

void FillBox(HDC dc, int left, int top, int width, int height, COLORREF colour) {
  RECT r{left, top, left + width, top + height};
  fw::Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.Get());
}

struct RowLook {
  std::string text;
  bool header = false;
  bool ticked = false;
  bool focused = false;
};

RowLook DescribeRow(HWND list, const DRAWITEMSTRUCT& item) {
  RowLook row;
  const int index = static_cast<int>(item.itemID);
  row.text = fw::ListText(list, index);
  row.header = IsCheckListHeader(row.text);
  if (row.header) row.text.erase(0, 1);
  row.ticked = fw::ListIsSelected(list, index);
  row.focused = (item.itemState & ODS_FOCUS) != 0;
  return row;
}

void DrawRowText(HDC dc, int w, int h, const RowLook& row) {
  fw::Font font = fw::MakeFont("MS Sans Serif", kFontHeight, row.header ? FW_BOLD : FW_NORMAL, CLIP_DEFAULT_PRECIS);
  fw::SelectScope selected(dc, font.Get());
  const bool highlighted = row.focused && !row.header;
  // Only the text stands on the highlight colour, not the whole row.
  SetTextColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetBkMode(dc, highlighted ? OPAQUE : TRANSPARENT);
  RECT place{row.header ? kHeaderTextLeft : kItemTextLeft, kTextTop, w - kTextRightMargin, h};
  const int length = static_cast<int>(row.text.size());
  DrawTextA(dc, row.text.c_str(), length, &place, kTextFormat);
  if (!highlighted) return;
  RECT measured = place;
  DrawTextA(dc, row.text.c_str(), length, &measured, kTextFormat | DT_CALCRECT);
  measured.right = std::min(measured.right, place.right);
  InflateRect(&measured, 1, 1);
  DrawFocusRect(dc, &measured);
}

}  // namespace

bool IsCheckListHeader(const std::string& label) { return !label.empty() && label[0] == '-'; }

void FillCheckList(HWND list, const std::vector<std::string>& labels) {
  SendMessageA(list, LB_SETITEMHEIGHT, 0, kCheckListRowHeight);
  for (const std::string& label : labels) fw::ListAddString(list, label);
}

void DrawCheckGlyph(HDC dc, int x, int y, bool ticked) {
  FillBox(dc, x, y, kCheckGlyphSize, kCheckGlyphSize, RGB(0, 0, 0));
  const int inner = kCheckGlyphSize - 2 * kFrameWidth;
  FillBox(dc, x + kFrameWidth, y + kFrameWidth, inner, inner, RGB(255, 255, 255));
  if (!ticked) return;
  int column = x + kMarkLeft;
  for (int top : kMarkTops) FillBox(dc, column++, y + top, 1, kMarkThickness, RGB(0, 0, 0));
}

void DrawCheckListItem(HWND list, const DRAWITEMSTRUCT& item) {
  // An empty list asks to draw its focus with no item.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const int w = item.rcItem.right - item.rcItem.left;
  const int h = item.rcItem.bottom - item.rcItem.top;
  fw::Canvas canvas(item.hDC, w, h);
  if (!canvas) return;
  canvas.Fill(RGB(255, 255, 255));
  const RowLook row = DescribeRow(list, item);
  if (!row.header) DrawCheckGlyph(canvas.Dc(), kCheckGlyphLeft, (h - kCheckGlyphSize) / 2, row.ticked);
  DrawRowText(canvas.Dc(), w, h, row);
  canvas.CopyTo(item.hDC, item.rcItem.left, item.rcItem.top);
}
