// Painting one screen of three skin cards (the Skins page shows three),
// against a baseline measured in the same run: what any painter that
// caches nothing must do as well, reading each skin's "top" key with the
// profile function and loading its picture with the platform's LoadImage.
#include <cstdio>
#include <string>

#include "bench/BenchSupport.h"
#include "config/skins/CatalogueScan.h"
#include "config/skins/SkinCardPainter.h"
#include "framework/Canvas.h"
#include "logic/skins/SkinPaths.h"
#include "tools/skingen/DemoSkins.h"

namespace {

constexpr int kWidth = 460, kHeight = 56;

void PaintScreen(const logic::SkinCatalogue& catalogue, int firstRow, HDC target, bool selectMiddle) {
  for (int i = 0; i < 3; ++i) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_LISTBOX;
    d.itemID = static_cast<UINT>(firstRow + i);
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = selectMiddle && i == 1 ? ODS_SELECTED : 0;
    d.hDC = target;
    d.rcItem = RECT{0, i * kHeight, kWidth, (i + 1) * kHeight};
    DrawSkinItem(d, catalogue, SkinCardCells{0, 2, true});
  }
}

void LoadWithThePlatform(const logic::SkinCatalogue& catalogue, int firstRow, const std::string& dir) {
  for (int i = 0; i < 3; ++i) {
    const std::string uis = logic::SkinFilePath(dir, catalogue.Folder(firstRow + i), ".uis");
    char top[255];
    GetPrivateProfileStringA("Personality", "top", "", top, sizeof top, uis.c_str());
    HANDLE image = LoadImageA(nullptr, (dir + "\\" + top).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (image) DeleteObject(image);
  }
}

}  // namespace

int main() {
  bench::MakeHostWindow();
  bench::InstallDir dir("cards");
  skingen::WriteDemoSkins(dir.Path());
  bench::LetFilesAge();
  const logic::SkinCatalogue catalogue = BuildCatalogue({dir.Text(), logic::SkinSortMode::SortByName});
  const int firstRow = 1;  // three skins with "top" pictures
  fw::Canvas screen(nullptr, kWidth, 3 * kHeight);
  const int runs = 200;
  std::printf("one screen of three skin cards, %dx%d pixels each, median of %d runs:\n", kWidth, kHeight, runs);
  const double baseline = bench::MedianMs([&] { LoadWithThePlatform(catalogue, firstRow, dir.Text()); }, runs);
  std::printf("  %-58s %9.2f ms  (the baseline)\n", "profile function and LoadImage for the three pictures", baseline);
  for (bool fade : {false, true}) {
    SetFadeNonSelected(fade);
    bench::PrintRatio(std::string("DrawSkinItem x 3, fading ") + (fade ? "on" : "off"),
                      bench::MedianMs([&] { PaintScreen(catalogue, firstRow, screen.Dc(), true); }, runs), baseline);
  }
  return 0;
}
