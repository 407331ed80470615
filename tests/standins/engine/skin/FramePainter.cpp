#include "FramePainter.h"

#include <algorithm>

namespace skin {
namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

COLORREF Mix(COLORREF a, COLORREF b, int percentOfB) {
  const auto channel = [&](int ca, int cb) { return (ca * (100 - percentOfB) + cb * percentOfB) / 100; };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

bool IsDark(COLORREF c) {
  return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 < 140 * 1000;
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  fw::Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.Get());
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

fw::Font CaptionFont(bool forMenu) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return fw::Font();
  return fw::Font(CreateFontIndirectA(forMenu ? &metrics.lfMenuFont : &metrics.lfCaptionFont));
}

// Colours the rest of the window takes from the title bar.
struct TitleColours {
  COLORREF body;    // middle of the title bar, carried on down the sides
  COLORREF border;  // fill of the sides and the bottom
};

// Draws the title bar from the skin's picture: fixed caps at both ends and
// the middle stretched, magenta left out. Answers the height drawn.
int DrawSkinnedTitle(HDC dc, const RECT& rect, bool active, const SkinTheme& theme, TitleColours& colours) {
  fw::MemoryDc source(CreateCompatibleDC(dc));
  if (!source) return 0;
  fw::SelectScope picture(source.Get(), theme.top.bitmap.Get());
  const int width = rect.right - rect.left;
  const int height = std::min<int>(theme.FrameHeight(), rect.bottom - rect.top);
  const int srcTop = theme.FrameTop(active);
  const int srcWidth = theme.top.width;
  const int cap = std::min(srcWidth / 3, width / 2);
  const auto blit = [&](int dstX, int dstW, int srcX, int srcW) {
    if (dstW > 0 && srcW > 0)
      TransparentBlt(dc, dstX, rect.top, dstW, height, source.Get(), srcX, srcTop, srcW, height, kMagenta);
  };
  blit(rect.left, cap, 0, cap);
  blit(rect.left + cap, width - 2 * cap, cap, srcWidth - 2 * cap);
  blit(rect.right - cap, cap, srcWidth - cap, cap);

  const COLORREF middle = GetPixel(source.Get(), srcWidth / 2, srcTop + theme.FrameHeight() / 2);
  colours.body = (middle == kMagenta || middle == CLR_INVALID) ? GetSysColor(COLOR_ACTIVECAPTION) : middle;
  colours.border = colours.body;
  return height;
}

int DrawPlainTitle(HDC dc, const RECT& rect, bool active, TitleColours& colours) {
  const int height = std::min<int>(kPlainTitleHeight, rect.bottom - rect.top);
  colours.body = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  colours.border = GetSysColor(COLOR_BTNFACE);
  FillSolid(dc, RECT{rect.left, rect.top, rect.right, rect.top + height}, colours.body);
  return height;
}

void DrawCaptionText(HDC dc, const RECT& area, bool active, COLORREF titleColour) {
  fw::Font font = CaptionFont(false);
  fw::SelectScope selected(dc, font ? static_cast<HGDIOBJ>(font.Get()) : GetStockObject(DEFAULT_GUI_FONT));
  const bool dark = IsDark(titleColour);
  COLORREF text = dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
  if (!active) text = Mix(text, titleColour, 45);
  SetTextColor(dc, text);
  SetBkMode(dc, TRANSPARENT);
  RECT r = area;
  DrawTextA(dc, active ? "Active Window" : "Inactive Window", -1, &r,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
}

enum class CaptionButton { Minimise, Maximise, Close };

void DrawCaptionButton(HDC dc, const RECT& r, CaptionButton kind, bool active, COLORREF titleColour) {
  const bool dark = IsDark(titleColour);
  COLORREF face = Mix(titleColour, dark ? RGB(255, 255, 255) : RGB(0, 0, 0), 22);
  if (kind == CaptionButton::Close && active) face = Mix(face, RGB(200, 40, 30), 70);
  const COLORREF glyph = active ? RGB(255, 255, 255) : Mix(RGB(255, 255, 255), face, 40);
  fw::Brush fill(CreateSolidBrush(face));
  fw::Pen edge(CreatePen(PS_SOLID, 1, Mix(face, RGB(0, 0, 0), 35)));
  {
    fw::SelectScope b(dc, fill.Get());
    fw::SelectScope p(dc, edge.Get());
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 5, 5);
  }
  fw::Pen stroke(CreatePen(PS_SOLID, 2, glyph));
  fw::SelectScope p(dc, stroke.Get());
  const int inset = (r.right - r.left) / 4 + 1;
  const RECT g{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  switch (kind) {
    case CaptionButton::Minimise:
      DrawLine(dc, g.left, g.bottom - 1, g.right, g.bottom - 1);
      break;
    case CaptionButton::Maximise: {
      fw::SelectScope hollow(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, g.left, g.top, g.right, g.bottom);
      break;
    }
    case CaptionButton::Close:
      DrawLine(dc, g.left, g.top, g.right, g.bottom);
      DrawLine(dc, g.right, g.top, g.left, g.bottom);
      break;
  }
}

// Caption buttons from the right, close first; answers the left edge of the
// leftmost one (the end of the room for the caption text).
int DrawCaptionButtons(HDC dc, const RECT& title, int count, bool active, COLORREF titleColour) {
  const int size = (title.bottom - title.top) - 8;
  if (size < 8 || count <= 0) return title.right - 6;
  const CaptionButton order[] = {CaptionButton::Close, CaptionButton::Maximise, CaptionButton::Minimise};
  int x = title.right - 8 - size;
  const int y = title.top + (title.bottom - title.top - size) / 2;
  for (int i = 0; i < count && i < 3; ++i) {
    DrawCaptionButton(dc, RECT{x, y, x + size, y + size}, order[i], active, titleColour);
    x -= size + 2;
  }
  return x + size;
}

void DrawMenuBar(HDC dc, const RECT& r, COLORREF face) {
  FillSolid(dc, r, face);
  FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, Mix(face, RGB(0, 0, 0), 25));
  fw::Font font = CaptionFont(true);
  fw::SelectScope selected(dc, font ? static_cast<HGDIOBJ>(font.Get()) : GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, IsDark(face) ? RGB(255, 255, 255) : RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT text{r.left + 6, r.top, r.right - 2, r.bottom - 1};
  DrawTextA(dc, "File    Edit    View    Help", -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// The client area: the skin's button face with a sunken white document panel.
void DrawClientArea(HDC dc, const RECT& r, COLORREF face) {
  FillSolid(dc, r, face);
  RECT panel{r.left + kPanelInset, r.top + kPanelInset, r.right - kPanelInset, r.bottom - kPanelInset};
  if (panel.right - panel.left < 24 || panel.bottom - panel.top < 16) return;
  FillSolid(dc, panel, RGB(255, 255, 255));
  DrawEdge(dc, &panel, EDGE_SUNKEN, BF_RECT);
  fw::SelectScope selected(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT text{panel.left + 6, panel.top + 4, panel.right - 4, panel.bottom - 2};
  DrawTextA(dc, "Window text", -1, &text, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE);
}

// Sides and bottom in the title bar's colour, with a darker outline.
void DrawBorders(HDC dc, const RECT& body, COLORREF colour) {
  FillSolid(dc, body, colour);
  const COLORREF outline = Mix(colour, RGB(0, 0, 0), 40);
  FillSolid(dc, RECT{body.left, body.top, body.left + 1, body.bottom}, outline);
  FillSolid(dc, RECT{body.right - 1, body.top, body.right, body.bottom}, outline);
  FillSolid(dc, RECT{body.left, body.bottom - 1, body.right, body.bottom}, outline);
}

}  // namespace

void DrawSkinnedWindow(HDC dc, const RECT& rect, bool active, const SkinTheme* theme) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);

  TitleColours colours{};
  const bool skinned = theme && theme->top;
  const int titleHeight = skinned ? DrawSkinnedTitle(dc, rect, active, *theme, colours)
                                  : DrawPlainTitle(dc, rect, active, colours);
  const COLORREF face = theme ? theme->buttonFace : GetSysColor(COLOR_BTNFACE);
  const RECT title{rect.left, rect.top, rect.right, rect.top + titleHeight};
  const int buttonsLeft = DrawCaptionButtons(dc, title, theme ? theme->buttonCount : 3, active, colours.body);
  DrawCaptionText(dc, RECT{rect.left + 10, title.top + 1, buttonsLeft - 4, title.bottom}, active, colours.body);

  const RECT body{rect.left, title.bottom, rect.right, rect.bottom};
  if (body.bottom > body.top) {
    if (skinned) {
      DrawBorders(dc, body, colours.border);
    } else {
      FillSolid(dc, body, colours.border);
      RECT edge = rect;
      DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }
    const RECT inner{body.left + kBorderWidth, body.top, body.right - kBorderWidth, body.bottom - kBorderWidth};
    if (inner.right > inner.left && inner.bottom > inner.top) {
      const RECT menu{inner.left, inner.top, inner.right, std::min<LONG>(inner.bottom, inner.top + kMenuBarHeight)};
      DrawMenuBar(dc, menu, face);
      DrawClientArea(dc, RECT{inner.left, menu.bottom, inner.right, inner.bottom}, face);
    }
  }
  RestoreDC(dc, saved);
}

}  // namespace skin
