// The skin cards: how one item of a skin list is drawn. A white card with
// the skin's name, its author line and a strip of the skin's own title-bar
// picture, laid on with the keyed blend; the selected card gets a light
// rounded panel, and with fading on the other cards are washed out.
#pragma once

#include <windows.h>

#include <string>

#include "config/skins/CardPictureCache.h"
#include "logic/skins/CardLayout.h"
#include "logic/skins/SkinCatalogue.h"

// Process-wide: whether unselected cards are drawn washed out. Set from the
// "Fade" setting when the Skins page starts; read by every skin list.
bool FadeNonSelected();
void SetFadeNonSelected(bool fade);

// Which cells of a catalogue row hold the name and the author, and whether
// a Basic skin's author line says so (the Skins page does, the select-skin
// dialog does not).
struct SkinCardCells {
  int nameColumn = 0;
  int authorColumn = 2;
  bool basicSuffix = false;
};

// Answers a skin list's draw request: item i shows row i of `catalogue`.
// The card is composed off screen and copied in one step; the skin's
// picture comes from `pictures`, the cache kept beside that catalogue.
void DrawSkinItem(const DRAWITEMSTRUCT& item, const logic::SkinCatalogue& catalogue, const SkinCardCells& cells,
                  CardPictureCache& pictures);

// A picture on a card: the top-left `place.width` x `place.height` pixels
// of `bitmap` (not owned), laid on at `place` with the keyed blend.
struct CardArt {
  HBITMAP bitmap = nullptr;
  logic::StripPlacement place;
};

// Draws one card for a list's draw request: white, a light rounded panel
// when selected, the name in bold, a second line below it and the picture;
// with fading on, unselected cards are washed out. The per-application list
// draws its rows with the same card.
void DrawCard(const DRAWITEMSTRUCT& item, const std::string& name, const std::string& secondLine, const CardArt& art);

// Where a skin list draws its focus cue over a card: just inside the item.
inline RECT CardFocusRect(const DRAWITEMSTRUCT& item) {
  const RECT& r = item.rcItem;
  return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}
