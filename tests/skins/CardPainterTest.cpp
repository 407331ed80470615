// The skin cards drawn into memory and checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/skins/KeyedBlend.h"
#include "config/skins/SkinCardPainter.h"
#include "logic/bmp/BmpFile.h"
#include "logic/skins/SkinCatalogue.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tools/skingen/Picture.h"
#include "tests/support/Corpus.h"

namespace {

using skins_test::ItemCanvas;
using skingen::Colour;
using skingen::Rgb;

constexpr unsigned kWhite = 0xFFFFFF, kSelectedFill = 0xF5F5F5, kRed = 0xC80000, kBlue = 0x0000C8;

// A picture of two stacked frames: the first red, the second blue, with a
// key-coloured block at the first frame's top-left corner when asked.
skingen::Picture TwoFrames(int width, int height, bool keyBlock) {
  skingen::Picture p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.Set(x, y, y < height / 2 ? Rgb(200, 0, 0) : Rgb(0, 0, 200));
  if (keyBlock)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) p.SetKey(x, y);
  return p;
}

class CardPainter : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    SetFadeNonSelected(false);
  }
  void TearDown() override { SetFadeNonSelected(false); }

  // One skin, folder "Pic", whose "top" is `picture` and whose description
  // carries `personality` lines.
  void WriteSkin(const skingen::Picture& picture, const std::string& personality, const std::string& folder = "Pic") {
    std::filesystem::create_directories(install_.Dir() / folder);
    picture.Save(install_.Dir() / folder / "top.bmp");
    install_.WriteFile(folder + "\\" + folder + ".uis", "[TitlebarSkin]\r\nSkinName=Pic\r\nSkinAuthor=Ann\r\n"
                                                        "[Personality]\r\ntop=" + folder + "\\top.bmp\r\n" +
                                                            personality);
  }
  void WriteBasicSkin(const skingen::Picture& title) {
    std::filesystem::create_directories(install_.Dir() / "Plain");
    title.Save(install_.Dir() / "Plain" / "title.bmp");
    install_.WriteFile("Plain\\Plain.uis",
                       "[TitlebarSkin]\r\nSkinName=Plain\r\nSkinAuthor=Ann\r\nActiveTitle=Plain\\title.bmp\r\n");
  }
  logic::SkinCatalogue CatalogueOf(const std::string& folder) {
    logic::SkinCatalogue c;
    c.AddEntry({"Pic", folder, "Ann", "notes", "1"});
    return c;
  }
  // Without a cache of the caller's, the paint is the first of a fresh
  // catalogue's and reads the skin.
  void Paint(ItemCanvas& canvas, const logic::SkinCatalogue& catalogue, bool selected,
             SkinCardCells cells = SkinCardCells{0, 2, true}, CardPictureCache* kept = nullptr) {
    canvas.Clear(0x123456);  // whatever was there before must be covered
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_LISTBOX;
    d.itemID = 0;
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = selected ? ODS_SELECTED : 0;
    d.hDC = canvas.Dc();
    d.rcItem = RECT{0, 0, canvas.Width(), canvas.Height()};
    CardPictureCache fresh(install_.Dir().string());
    DrawSkinItem(d, catalogue, cells, kept ? *kept : fresh);
  }
  // The darkest pixel of a rectangle, as 0xRRGGBB with the smallest red.
  static unsigned Darkest(const ItemCanvas& c, int x0, int y0, int x1, int y1) {
    unsigned darkest = kWhite;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if ((c.Pixel(x, y) >> 16) < (darkest >> 16)) darkest = c.Pixel(x, y);
    return darkest;
  }
  static bool AllWhite(const ItemCanvas& c, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (c.Pixel(x, y) != kWhite) return false;
    return true;
  }

  skins_test::InstallFixture install_;
};

struct StripCase {
  const char* topFrame;  // the "TopFrame" line, or empty for none
  int x, y, width, height;
};

class CardStrips : public CardPainter, public testing::WithParamInterface<StripCase> {};

TEST_P(CardStrips, LieWhereTheirFramesSay) {
  const StripCase& c = GetParam();
  WriteSkin(TwoFrames(400, 60, false), c.topFrame);
  ItemCanvas canvas(400, 70);
  Paint(canvas, CatalogueOf("Pic"), false);
  const int right = c.x + c.width - 1, bottom = c.y + c.height - 1;
  EXPECT_EQ(canvas.Pixel(c.x, c.y), kRed);
  EXPECT_EQ(canvas.Pixel(right, c.y), kRed);
  // The strip is the first frame, capped to the item: rows past the first
  // 30 come from the second frame.
  EXPECT_EQ(canvas.Pixel(c.x, bottom), c.height > 30 ? kBlue : kRed);
  EXPECT_EQ(canvas.Pixel(right, bottom), c.height > 30 ? kBlue : kRed);
  EXPECT_EQ(canvas.Pixel(c.x - 1, c.y), kWhite);
  EXPECT_EQ(canvas.Pixel(right + 1, c.y), kWhite);
  EXPECT_EQ(canvas.Pixel(c.x, c.y - 1), kWhite);
  EXPECT_EQ(canvas.Pixel(c.x, bottom + 1), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Frames, CardStrips,
                         testing::Values(StripCase{"TopFrame=2\r\n", 400 - 165, 20, 150, 30},
                                         StripCase{"", 400 - 165, 20, 150, 30},
                                         StripCase{"TopFrame=0\r\n", 400 - 165, 10, 150, 50}));

TEST_F(CardPainter, ABasicSkinShowsItsTitleBandAndIsMarkedOnlyWhereAsked) {
  skingen::Picture title(120, 18, Rgb(0, 0, 200));
  WriteBasicSkin(title);
  WriteSkin(TwoFrames(100, 40, false), "");
  ItemCanvas marked(300, 60), unmarked(300, 60);
  Paint(marked, CatalogueOf("Plain"), false, SkinCardCells{0, 2, true});
  Paint(unmarked, CatalogueOf("Plain"), false, SkinCardCells{0, 2, false});
  EXPECT_EQ(marked.Pixel(300 - 135, 21), kBlue);
  EXPECT_EQ(marked.Pixel(300 - 16, 21 + 17), kBlue);
  EXPECT_EQ(marked.Pixel(300 - 136, 21), kWhite);
  EXPECT_EQ(marked.Pixel(300 - 135, 21 + 18), kWhite);
  // The author line ("Author : Ann" and, on the Skins page, "  -  (Basic)").
  bool differs = false;
  for (int y = 60 - 25; y < 60; ++y)
    for (int x = 20; x < 300 - 150; ++x) differs |= marked.Pixel(x, y) != unmarked.Pixel(x, y);
  EXPECT_TRUE(differs) << "the Basic mark is missing";
  // A skin with its "top" picture is never marked.
  Paint(marked, CatalogueOf("Pic"), false, SkinCardCells{0, 2, true});
  Paint(unmarked, CatalogueOf("Pic"), false, SkinCardCells{0, 2, false});
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(marked.Pixel(x, y), unmarked.Pixel(x, y)) << x << "," << y;
}

TEST_F(CardPainter, KeyPixelsShowTheCardBelow) {
  WriteSkin(TwoFrames(150, 60, true), "TopFrame=2\r\n");
  ItemCanvas canvas(400, 70);
  const int x = 400 - 165, y = 20;
  Paint(canvas, CatalogueOf("Pic"), false);
  EXPECT_EQ(canvas.Pixel(x, y), kWhite);
  EXPECT_EQ(canvas.Pixel(x + 9, y + 9), kWhite);
  EXPECT_EQ(canvas.Pixel(x + 10, y + 9), kRed);
  Paint(canvas, CatalogueOf("Pic"), true);
  EXPECT_EQ(canvas.Pixel(x, y), kSelectedFill);
  EXPECT_EQ(canvas.Pixel(x + 9, y + 9), kSelectedFill);
  EXPECT_EQ(canvas.Pixel(x + 10, y + 9), kRed);
  EXPECT_EQ(canvas.Pixel(3, 35), 0x969696);  // the selected card's outline
}

TEST_F(CardPainter, FadingWashesOutUnselectedCardsOnly) {
  WriteSkin(TwoFrames(150, 60, false), "TopFrame=2\r\n");
  ItemCanvas canvas(400, 70);
  const int x = 400 - 165, y = 20;
  SetFadeNonSelected(true);
  Paint(canvas, CatalogueOf("Pic"), false);
  EXPECT_EQ(canvas.Pixel(x + 5, y + 5), 0xE37F7FU);  // red at half alpha over white, rounded down
  EXPECT_EQ(Darkest(canvas, 7, 0, x, 70), 0xC3C3C3U);
  Paint(canvas, CatalogueOf("Pic"), true);
  EXPECT_EQ(canvas.Pixel(x + 5, y + 5), kRed);
  EXPECT_EQ(Darkest(canvas, 7, 0, x, 70), 0U);

  SetFadeNonSelected(false);
  Paint(canvas, CatalogueOf("Pic"), false);
  EXPECT_EQ(canvas.Pixel(x + 5, y + 5), kRed);
  EXPECT_EQ(Darkest(canvas, 7, 0, x, 70), 0U);
  EXPECT_EQ(canvas.Pixel(5, 35), kWhite);  // no rounded panel
}

TEST_F(CardPainter, AnAmpersandInANameIsShownAsItIs) {
  // The rightmost dark pixel of the name: "A&B" is one character wider than
  // "AB" (not "AB" with an underlined B).
  auto nameEnd = [this](const std::string& name) {
    logic::SkinCatalogue c;
    c.AddEntry({name, "Pic", "", "", "1"});
    ItemCanvas canvas(400, 70);
    Paint(canvas, c, false);
    int end = 0;
    for (int y = 0; y < 45; ++y)
      for (int x = 15; x < 200; ++x)
        if ((canvas.Pixel(x, y) >> 16) < 0x80) end = std::max(end, x);
    return end;
  };
  EXPECT_GT(nameEnd("A&B"), nameEnd("AB") + 5);
}

// A catalogue's cards read their skins once: a picture changed on disk
// shows only once the cache is reset, as the owner does with every new
// catalogue (a rebuild, an install, a removal).
TEST_F(CardPainter, APictureIsReadOnceForItsCatalogueAndAgainAfterAReset) {
  WriteSkin(TwoFrames(150, 60, false), "TopFrame=2\r\n");
  CardPictureCache pictures(install_.Dir().string());
  ItemCanvas canvas(400, 70);
  Paint(canvas, CatalogueOf("Pic"), false, SkinCardCells{0, 2, true}, &pictures);
  EXPECT_EQ(canvas.Pixel(400 - 165, 20), kRed);
  skingen::Picture green(150, 40, Rgb(0, 200, 0));
  WriteSkin(green, "TopFrame=1\r\n");
  for (bool selected : {false, true}) {
    Paint(canvas, CatalogueOf("Pic"), selected, SkinCardCells{0, 2, true}, &pictures);
    EXPECT_EQ(canvas.Pixel(400 - 165, 20), kRed) << selected;
    EXPECT_EQ(canvas.Pixel(400 - 165, 19), selected ? kSelectedFill : kWhite) << selected;
  }
  pictures.Reset(install_.Dir().string());
  Paint(canvas, CatalogueOf("Pic"), false, SkinCardCells{0, 2, true}, &pictures);
  EXPECT_EQ(canvas.Pixel(400 - 165, 15), 0x00C800U);
}

// A title strip is a band: pictures beyond the card limits are not read,
// and such a skin's card shows no picture.
TEST_F(CardPainter, PicturesBeyondATitleStripsSizeAreNotRead) {
  struct Case {
    int width, height;
    bool shown;
  } cases[] = {
      {kMaxCardPictureWidth, 40, true},
      {kMaxCardPictureWidth + 1, 40, false},
      {150, kMaxCardPictureHeight, true},
      {150, kMaxCardPictureHeight + 1, false},
  };
  ItemCanvas canvas(400, 70);
  for (const auto& c : cases) {
    WriteSkin(skingen::Picture(c.width, c.height, Rgb(200, 0, 0)), "TopFrame=1\r\n");
    Paint(canvas, CatalogueOf("Pic"), false);
    EXPECT_EQ(canvas.Pixel(400 - 165, 20), c.shown ? kRed : kWhite) << c.width << "x" << c.height;
  }
}

// However many cards are painted, the cache holds no more than its budget,
// and a card whose picture was dropped reads it again.
TEST_F(CardPainter, TheCacheStaysWithinItsBudget) {
  const std::size_t budget = 200 * 1024;  // about one card of 400 x 70 with its strip
  CardPictureCache pictures(install_.Dir().string(), budget);
  ItemCanvas canvas(400, 70);
  for (int i = 0; i < 6; ++i) {
    const std::string folder = "Pic" + std::to_string(i);
    WriteSkin(TwoFrames(150, 60, false), "TopFrame=2\r\n", folder);
    Paint(canvas, CatalogueOf(folder), i % 2 == 0, SkinCardCells{0, 2, true}, &pictures);
    EXPECT_LE(pictures.BytesHeld(), budget) << folder;
    EXPECT_EQ(canvas.Pixel(400 - 165, 20), kRed) << folder;
  }
  Paint(canvas, CatalogueOf("Pic0"), false, SkinCardCells{0, 2, true}, &pictures);
  EXPECT_EQ(canvas.Pixel(400 - 165, 20), kRed);
}

TEST_F(CardPainter, OutsidePicturesNeverBreakTheCard) {
  MW_REQUIRE_CORPUS();
  // Every file of the outside corpus, and files whose pixel offset lies
  // inside the headers or past the end (those crash the platform's own
  // loader), as a skin's "top" picture.
  std::vector<std::pair<std::string, std::string>> files;
  const std::string corpus = std::string(MW_CORPUS_DIR) + "/bmp/";
  for (const char* dir : {"b", "q", "g"})
    for (const auto& entry : std::filesystem::directory_iterator(corpus + dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files.emplace_back(std::string(dir) + "/" + entry.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
  ASSERT_GT(files.size(), 80u) << "the corpus is missing";
  std::vector<std::uint8_t> good = TwoFrames(40, 20, false).BmpBytes();
  std::string offsetPastEnd(good.begin(), good.end()), offsetInHeader = offsetPastEnd;
  offsetPastEnd[10] = '\xF0', offsetPastEnd[11] = '\xFF';
  offsetInHeader[10] = 20;
  files.emplace_back("offset past the end", offsetPastEnd);
  files.emplace_back("offset inside the headers", offsetInHeader);

  ItemCanvas canvas(400, 70);
  for (const auto& [name, bytes] : files) {
    install_.WriteFile("Pic\\top.bmp", bytes);
    install_.WriteFile("Pic\\Pic.uis", "[TitlebarSkin]\r\nSkinName=Pic\r\n[Personality]\r\ntop=Pic\\top.bmp\r\nTopFrame=1\r\n");
    Paint(canvas, CatalogueOf("Pic"), false);
    EXPECT_LT(Darkest(canvas, 15, 0, 200, 50) >> 16, 0x40u) << name << ": the name is missing";
    logic::BmpImage image;
    const bool readable = logic::ReadBmp(bytes, &image) == logic::BmpProblem::None;
    const bool blank = AllWhite(canvas, 400 - 165, 10, 400 - 15, 60);
    if (!readable) {
      EXPECT_TRUE(blank) << name << ": a refused file left a picture";
    }
    if (name.rfind("g/", 0) == 0) {
      EXPECT_FALSE(blank) << name << ": a good file shows no picture";
    }
  }
}

TEST(KeyedBlendThroughGdi, RoundsDownAndLeavesKeyPixelsAlone) {
  skins_test::InitUi();
  ItemCanvas source(4, 1), destination(4, 1);
  const unsigned from[4] = {0xFF00FF, 0xFFFFFF, 0x000000, 0xC8C8C8};
  const unsigned onto[4] = {0x000000, 0x000000, 0xFFFFFF, 0x646464};
  struct Case {
    int alpha;
    unsigned expected[4];
  };
  for (const Case& c : {Case{255, {0x000000, 0xFEFEFE, 0x000000, 0xC7C7C7}},
                        Case{128, {0x000000, 0x7F7F7F, 0x7F7F7F, 0x969696}},
                        Case{0, {0x000000, 0x000000, 0xFFFFFF, 0x646464}}}) {
    for (int i = 0; i < 4; ++i) {
      SetPixelV(source.Dc(), i, 0, RGB(from[i] >> 16, (from[i] >> 8) & 0xFF, from[i] & 0xFF));
      SetPixelV(destination.Dc(), i, 0, RGB(onto[i] >> 16, (onto[i] >> 8) & 0xFF, onto[i] & 0xFF));
    }
    EXPECT_EQ(BlendKeyedBitmap(destination.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, 4, 1, DWORD(c.alpha) << 16), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(destination.Pixel(i, 0), c.expected[i]) << "alpha " << c.alpha << " pixel " << i;
  }
}

}  // namespace
