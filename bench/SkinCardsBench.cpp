// Painting one screen of three skin cards (the Skins page shows three),
// against the floor any painter has: a plain BitBlt of the same card pixels
// onto the same target, measured in the same run. Two screens: three
// ordinary demo skins, and three skins whose title picture is 4096 x 4096
// pixels of 32 bits.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "config/skins/CatalogueScan.h"
#include "config/skins/SkinCardPainter.h"
#include "framework/Canvas.h"
#include "logic/skins/SkinPaths.h"
#include "tools/skingen/DemoSkins.h"

namespace {

constexpr int kWidth = 460, kHeight = 56;

void Put(std::vector<char>& out, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

// A 32-bit bottom-up bitmap of `side` x `side` pixels in a soft gradient.
void WriteHugePicture(const std::filesystem::path& file, int side) {
  const std::size_t pixels = static_cast<std::size_t>(side) * side * 4;
  std::vector<char> bmp(54 + pixels);
  bmp[0] = 'B';
  bmp[1] = 'M';
  Put(bmp, 2, static_cast<std::uint32_t>(bmp.size()), 4);
  Put(bmp, 10, 54, 4);
  Put(bmp, 14, 40, 4);
  Put(bmp, 18, static_cast<std::uint32_t>(side), 4);
  Put(bmp, 22, static_cast<std::uint32_t>(side), 4);
  Put(bmp, 26, 1, 2);
  Put(bmp, 28, 32, 2);
  for (std::size_t i = 0; i < pixels; i += 4) {
    std::size_t p = i / 4;
    bmp[54 + i] = static_cast<char>(p % side);
    bmp[54 + i + 1] = static_cast<char>(p / side);
    bmp[54 + i + 2] = static_cast<char>(0x80);
  }
  std::ofstream(file, std::ios::binary).write(bmp.data(), static_cast<std::streamsize>(bmp.size()));
}

// Three skins sharing one huge "top" picture.
void WriteHugeSkins(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "HugePicture");
  WriteHugePicture(dir / "HugePicture" / "top.bmp", 4096);
  for (int i = 1; i <= 3; ++i) {
    const std::string folder = "Huge" + std::to_string(i);
    std::filesystem::create_directories(dir / folder);
    std::ofstream(dir / folder / (folder + ".uis")) << "[TitlebarSkin]\nSkinName=Zz Huge " << i
                                                    << "\nSkinAuthor=Bench\n[Personality]\ntop=HugePicture\\top.bmp\n"
                                                       "TopFrame=2\nButtonCount=3\n";
  }
}

class Screen {
 public:
  Screen(const logic::SkinCatalogue& catalogue, const std::string& installDir, int firstRow)
      : catalogue_(catalogue),
        pictures_(installDir),
        firstRow_(firstRow),
        target_(nullptr, kWidth, 3 * kHeight),
        copy_(nullptr, kWidth, 3 * kHeight) {}

  void Paint() {
    for (int i = 0; i < 3; ++i) {
      DRAWITEMSTRUCT d{};
      d.CtlType = ODT_LISTBOX;
      d.itemID = static_cast<UINT>(firstRow_ + i);
      d.itemAction = ODA_DRAWENTIRE;
      d.itemState = i == 1 ? ODS_SELECTED : 0;
      d.hDC = target_.Dc();
      d.rcItem = RECT{0, i * kHeight, kWidth, (i + 1) * kHeight};
      DrawSkinItem(d, catalogue_, SkinCardCells{0, 2, true}, pictures_);
    }
  }
  // The first paint of a new catalogue's cards: every picture is read.
  void PaintFirst(const std::string& installDir) {
    pictures_.Reset(installDir);
    Paint();
  }
  // The floor: the same pixels copied to the same target in one step.
  void Blit() { BitBlt(target_.Dc(), 0, 0, kWidth, 3 * kHeight, copy_.Dc(), 0, 0, SRCCOPY); }

 private:
  const logic::SkinCatalogue& catalogue_;
  CardPictureCache pictures_;
  int firstRow_;
  fw::Canvas target_;
  fw::Canvas copy_;
};

void Measure(const char* what, Screen& screen, const std::string& installDir, int runs) {
  std::printf("%s, %dx%d pixels each, median of %d runs:\n", what, kWidth, kHeight, runs);
  const double floor = bench::MedianMs([&] { screen.Blit(); }, runs * 20);
  std::printf("  %-58s %9.4f ms  (the baseline)\n", "BitBlt of the same card pixels", floor);
  for (bool fade : {false, true}) {
    SetFadeNonSelected(fade);
    bench::PrintRatio(std::string("DrawSkinItem x 3, fading ") + (fade ? "on" : "off"),
                      bench::MedianMs([&] { screen.Paint(); }, runs), floor);
  }
  bench::PrintRatio("the same, first paint after the catalogue changed",
                    bench::MedianMs([&] { screen.PaintFirst(installDir); }, runs), floor);
}

}  // namespace

int main() {
  bench::MakeHostWindow();
  bench::InstallDir dir("cards");
  skingen::WriteDemoSkins(dir.Path());
  WriteHugeSkins(dir.Path());
  bench::LetFilesAge();
  const logic::SkinCatalogue catalogue = BuildCatalogue({dir.Text(), logic::SkinSortMode::SortByName});
  const int ordinary = 1;  // after the Disabled entry: three skins with "top" pictures
  const int huge = catalogue.FindSkinByName("Zz Huge 1");
  Screen ordinaryScreen(catalogue, dir.Text(), ordinary);
  Measure("one screen of three ordinary skin cards", ordinaryScreen, dir.Text(), 200);
  Screen hugeScreen(catalogue, dir.Text(), huge);
  Measure("one screen of three cards with 4096x4096x32 pictures", hugeScreen, dir.Text(), 5);
  return 0;
}
