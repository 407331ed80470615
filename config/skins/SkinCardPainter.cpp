#include "config/skins/SkinCardPainter.h"

#include <string>

#include "config/skins/KeyedBlend.h"
#include "framework/Canvas.h"
#include "logic/pixels/KeyedBlend.h"
#include "logic/skins/CardLayout.h"

namespace {

bool g_fadeNonSelected = false;

constexpr COLORREF kCardColour = RGB(255, 255, 255);
constexpr COLORREF kSelectedFill = RGB(245, 245, 245);
constexpr COLORREF kOutline = RGB(150, 150, 150);
constexpr COLORREF kFadedText = RGB(195, 195, 195);
constexpr COLORREF kText = RGB(0, 0, 0);
// Names and authors are shown as they are: an '&' is a character, not a
// mnemonic marker.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

void DrawStrip(HDC card, int w, int h, const CardStrip& strip, int alpha) {
  const logic::StripPlacement place = logic::PlaceStrip(w, h, strip.width, strip.height, 1);
  if (!strip.bitmap || !place.Visible()) return;
  fw::MemoryDc source(CreateCompatibleDC(card));
  fw::SelectScope selected(source.Get(), strip.bitmap.Get());
  BlendKeyedBitmap(card, place.x, place.y, place.width, place.height, source.Get(), 0, 0, place.width, place.height,
                   logic::BlendFlags(alpha));
}

// The two fonts of the cards, made once for the whole run.
struct CardFonts {
  fw::Font name = fw::MakeFont("Arial", 16, FW_BOLD, CLIP_TT_ALWAYS);
  fw::Font author = fw::MakeFont("Arial", 13, FW_NORMAL, CLIP_TT_ALWAYS);
};

const CardFonts& Fonts() {
  static const CardFonts fonts;
  return fonts;
}

void DrawTexts(HDC card, int w, int h, const std::string& name, const std::string& authorLine) {
  {
    fw::SelectScope font(card, Fonts().name.Get());
    RECT measure{7, 0, w - 7, h - 30};
    DrawTextA(card, name.c_str(), static_cast<int>(name.size()), &measure, kTextFormat | DT_CALCRECT);
    const int textHeight = measure.bottom - measure.top;
    RECT place{15, (h - textHeight - 20) / 2, w - 7, h - 20};
    DrawTextA(card, name.c_str(), static_cast<int>(name.size()), &place, kTextFormat);
  }
  fw::SelectScope font(card, Fonts().author.Get());
  RECT place{20, h - 25, w - 150, h};
  DrawTextA(card, authorLine.c_str(), static_cast<int>(authorLine.size()), &place, kTextFormat);
}

// Everything the pixels of a finished card depend on.
std::string CardLook(const std::string& folder, const std::string& name, const std::string& authorLine, bool selected,
                     bool faded, int alpha, int w, int h) {
  return folder + '\n' + name + '\n' + authorLine + '\n' + std::to_string(selected) + std::to_string(faded) + ' ' +
         std::to_string(alpha) + ' ' + std::to_string(w) + 'x' + std::to_string(h);
}

void CopyCard(const DRAWITEMSTRUCT& item, HBITMAP card, int w, int h) {
  fw::MemoryDc source(CreateCompatibleDC(item.hDC));
  if (!source) return;
  fw::SelectScope selected(source.Get(), card);
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, w, h, source.Get(), 0, 0, SRCCOPY);
}

}  // namespace

bool FadeNonSelected() { return g_fadeNonSelected; }
void SetFadeNonSelected(bool fade) { g_fadeNonSelected = fade; }

void DrawSkinItem(const DRAWITEMSTRUCT& item, const logic::SkinCatalogue& catalogue, const SkinCardCells& cells,
                  CardPictureCache& pictures) {
  if (item.itemID == static_cast<UINT>(-1)) return;  // an empty list has nothing to show
  const int row = static_cast<int>(item.itemID);
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool faded = FadeNonSelected() && !selected;

  const CardStrip& strip = pictures.Strip(catalogue.Folder(row), h);
  const std::string name = catalogue.Cell(row, cells.nameColumn);
  const std::string authorLine =
      logic::CardAuthorLine(catalogue.Cell(row, cells.authorColumn), cells.basicSuffix && strip.basic);
  const int alpha = logic::CardAlpha(selected, FadeNonSelected());
  const std::string look = CardLook(catalogue.Folder(row), name, authorLine, selected, faded, alpha, w, h);
  if (HBITMAP kept = pictures.Card(look)) {
    CopyCard(item, kept, w, h);
    return;
  }

  fw::Canvas canvas(item.hDC, w, h);
  if (!canvas) return;
  HDC card = canvas.Dc();
  {
    fw::Pen outline(CreatePen(PS_SOLID, 1, kOutline));
    fw::SelectScope pen(card, outline.Get());
    canvas.Fill(kCardColour);
    if (selected) {
      fw::Brush fill(CreateSolidBrush(kSelectedFill));
      fw::SelectScope brush(card, fill.Get());
      RoundRect(card, 3, 2, w - 3, h - 2, 20, 20);
    }
  }
  DrawStrip(card, w, h, strip, alpha);
  SetTextColor(card, faded ? kFadedText : kText);
  SetBkMode(card, TRANSPARENT);
  DrawTexts(card, w, h, name, authorLine);

  canvas.CopyTo(item.hDC, item.rcItem.left, item.rcItem.top);
  pictures.KeepCard(look, card, w, h);
}
