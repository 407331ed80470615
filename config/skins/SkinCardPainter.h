// The skin cards: how one item of a skin list is drawn. A white card with
// the skin's name, its author line and a strip of the skin's own title-bar
// picture, laid on with the keyed blend; the selected card gets a light
// rounded panel, and with fading on the other cards are washed out.
#pragma once

#include <windows.h>

#include "config/skins/CardPictureCache.h"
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
