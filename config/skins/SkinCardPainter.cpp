#include "config/skins/SkinCardPainter.h"

#include <string>

#include "config/skins/KeyedBlend.h"
#include "config/skins/SkinBitmap.h"
#include "config/skins/SkinProfile.h"
#include "framework/Canvas.h"
#include "logic/ini/ProfileText.h"
#include "logic/pixels/KeyedBlend.h"
#include "logic/skins/CardLayout.h"
#include "logic/skins/SkinPaths.h"
#include "shared/SettingsStore.h"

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

// The skin's picture: its "top" frames, or for a Basic skin (no loadable
// "top") the title band named by "ActiveTitle".
struct CardPicture {
  SkinPicture picture;
  bool basic = false;
  int frames = 1;
};

CardPicture LoadCardPicture(const std::string& installDir, const std::string& folder) {
  const std::string descriptionPath = logic::SkinFilePath(installDir, folder, ".uis");
  std::unique_ptr<logic::ProfileSource> description =
      logic::FitsPathLimit(descriptionPath) ? OpenSkinProfile(descriptionPath) : std::make_unique<logic::ProfileText>();
  CardPicture card;
  card.picture =
      LoadSkinBitmap(logic::InstallRelativePath(installDir, description->GetString("Personality", "top", "")));
  card.basic = !card.picture;
  if (card.basic)
    card.picture = LoadSkinBitmap(
        logic::InstallRelativePath(installDir, description->GetString("TitleBarSkin", "ActiveTitle", "")));
  card.frames = logic::PictureFrames(description->GetInt("PERSONALITY", "TopFrame", 2), card.basic);
  return card;
}

void DrawTexts(HDC card, int w, int h, const std::string& name, const std::string& authorLine) {
  fw::Font nameFont = fw::MakeFont("Arial", 16, FW_BOLD, CLIP_TT_ALWAYS);
  fw::Font authorFont = fw::MakeFont("Arial", 13, FW_NORMAL, CLIP_TT_ALWAYS);
  {
    fw::SelectScope font(card, nameFont.Get());
    RECT measure{7, 0, w - 7, h - 30};
    DrawTextA(card, name.c_str(), static_cast<int>(name.size()), &measure, kTextFormat | DT_CALCRECT);
    const int textHeight = measure.bottom - measure.top;
    RECT place{15, (h - textHeight - 20) / 2, w - 7, h - 20};
    DrawTextA(card, name.c_str(), static_cast<int>(name.size()), &place, kTextFormat);
  }
  fw::SelectScope font(card, authorFont.Get());
  RECT place{20, h - 25, w - 150, h};
  DrawTextA(card, authorLine.c_str(), static_cast<int>(authorLine.size()), &place, kTextFormat);
}

}  // namespace

bool FadeNonSelected() { return g_fadeNonSelected; }
void SetFadeNonSelected(bool fade) { g_fadeNonSelected = fade; }

void DrawCard(const DRAWITEMSTRUCT& item, const std::string& name, const std::string& secondLine, const CardArt& art) {
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool faded = FadeNonSelected() && !selected;

  fw::Canvas canvas(item.hDC, w, h);
  if (!canvas) return;
  HDC card = canvas.Dc();
  fw::Pen outline(CreatePen(PS_SOLID, 1, kOutline));
  fw::SelectScope pen(card, outline.Get());
  canvas.Fill(kCardColour);
  if (selected) {
    fw::Brush fill(CreateSolidBrush(kSelectedFill));
    fw::SelectScope brush(card, fill.Get());
    RoundRect(card, 3, 2, w - 3, h - 2, 20, 20);
  }
  if (art.bitmap && art.place.Visible()) {
    fw::MemoryDc source(CreateCompatibleDC(card));
    fw::SelectScope picture(source.Get(), art.bitmap);
    BlendKeyedBitmap(card, art.place.x, art.place.y, art.place.width, art.place.height, source.Get(), 0, 0,
                     art.place.width, art.place.height,
                     logic::BlendFlags(logic::CardAlpha(selected, FadeNonSelected())));
  }
  SetTextColor(card, faded ? kFadedText : kText);
  SetBkMode(card, TRANSPARENT);
  DrawTexts(card, w, h, name, secondLine);
  canvas.CopyTo(item.hDC, item.rcItem.left, item.rcItem.top);
}

void DrawSkinItem(const DRAWITEMSTRUCT& item, const logic::SkinCatalogue& catalogue, const SkinCardCells& cells) {
  if (item.itemID == static_cast<UINT>(-1)) return;  // an empty list has nothing to show
  const int row = static_cast<int>(item.itemID);
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  const CardPicture picture = LoadCardPicture(GetInstallDir(), catalogue.Folder(row));
  CardArt art;
  if (picture.picture) {
    art.bitmap = picture.picture.bitmap.Get();
    art.place = logic::PlaceStrip(w, h, picture.picture.width, picture.picture.height, picture.frames);
  }
  DrawCard(item, catalogue.Cell(row, cells.nameColumn),
           logic::CardAuthorLine(catalogue.Cell(row, cells.authorColumn), cells.basicSuffix && picture.basic), art);
}
