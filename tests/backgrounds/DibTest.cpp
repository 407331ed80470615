// The bitmap class and the preview's painting: good pictures read and drawn
// upright and fitted, hostile files refused without a read outside them.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/options/CDib.h"
#include "config/options/CDibPreview.h"
#include "tests/backgrounds/BackgroundsTestSupport.h"
#include "tests/skins/SkinsTestSupport.h"
#include "tests/support/Corpus.h"

namespace {

using backgrounds_test::BoundsOf;
using backgrounds_test::Is;
using backgrounds_test::kRed;
using backgrounds_test::kBlue;
namespace fs = std::filesystem;


class Dib : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = install_.DirText() + "\\" + name;
    backgrounds_test::WriteBytes(path, bytes);
    return path;
  }
  skins_test::InstallFixture install_;
};

// The file header's pixel offset (bytes 10..13) replaced.
std::string WithPixelOffset(std::string bytes, std::uint32_t offset) {
  for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<char>((offset >> (8 * i)) & 0xFF);
  return bytes;
}

TEST_F(Dib, ReadsSizeColoursAndPalette) {
  CDib dib;
  ASSERT_TRUE(dib.Read(Write("a.bmp", backgrounds_test::TwoBandBmp(30, 20, kRed, kBlue))));
  EXPECT_EQ(dib.Width(), 30);
  EXPECT_EQ(dib.Height(), 20);
  EXPECT_EQ(dib.NumColours(), 0);
  EXPECT_EQ(dib.Palette(), nullptr);
  dib.Free();
  EXPECT_TRUE(dib.Empty());
  EXPECT_EQ(dib.Width(), 0);
}

TEST_F(Dib, HostileFilesLeaveItEmpty) {
  const std::string good = backgrounds_test::TwoBandBmp(30, 20, kRed, kBlue);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"pixel offset inside the headers", WithPixelOffset(good, 20)},
      {"pixel offset past the end", WithPixelOffset(good, 0x7FFFFFF0u)},
      {"pixel offset at the very end", WithPixelOffset(good, static_cast<std::uint32_t>(good.size()))},
      {"truncated pixels", good.substr(0, good.size() - 7)},
      {"only the file header", good.substr(0, 14)},
      {"not a bitmap", "PK\3\4 an archive"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    CDib dib;
    ASSERT_TRUE(dib.Read(Write("good.bmp", good)));
    EXPECT_FALSE(dib.Read(Write("bad.bmp", c.bytes))) << c.what;
    EXPECT_TRUE(dib.Empty()) << c.what;  // the earlier picture is gone too
    EXPECT_EQ(dib.Width(), 0) << c.what;
  }
}

TEST_F(Dib, EveryCorpusFileIsReadOrRefusedAndDrawn) {
  MW_REQUIRE_CORPUS();
  testing_support::PixelCanvas canvas(120, 90);
  int read = 0, refused = 0;
  for (const char* group : {"g", "q", "b"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(MW_CORPUS_DIR) / "bmp" / group)) {
      CDib dib;
      if (dib.Read(entry.path().string())) {
        ++read;
        EXPECT_GT(dib.Width(), 0) << entry.path();
        EXPECT_GT(dib.Height(), 0) << entry.path();
        dib.Draw(canvas.Dc(), logic::PictureRect{0, 0, 120, 90}, logic::PictureRect{0, 0, dib.Width(), dib.Height()});
      } else {
        ++refused;
        EXPECT_TRUE(dib.Empty()) << entry.path();
      }
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST_F(Dib, EightBitPicturesGetTheirPalette) {
  // A 2 x 2 picture with a four-entry colour table (rows padded to 4 bytes).
  std::string bytes = "BM";
  const auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put(14 + 40 + 16 + 8, 4), put(0, 4), put(14 + 40 + 16, 4);
  put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(8, 2), put(0, 4), put(8, 4), put(0, 4), put(0, 4), put(4, 4),
      put(0, 4);
  for (std::uint32_t c : {0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu}) put(c, 4);  // blue, green, red, 0
  put(0x00000201, 4), put(0x00000003, 4);
  CDib dib;
  ASSERT_TRUE(dib.Read(Write("eight.bmp", bytes)));
  EXPECT_EQ(dib.NumColours(), 256);  // the table the reader hands on is always whole
  ASSERT_NE(dib.Palette(), nullptr);
  PALETTEENTRY entry{};
  ASSERT_EQ(GetPaletteEntries(dib.Palette(), 1, 1, &entry), 1u);
  EXPECT_EQ(entry.peRed, 0xFF);
  EXPECT_EQ(entry.peGreen, 0);
  EXPECT_EQ(entry.peBlue, 0);
}

// The preview control's painting: light grey, the picture fitted inside the
// area one pixel in from the edge, proportions kept.
class Preview : public Dib {
 protected:
  RECT Paint(const std::string& file, COLORREF colour, int w, int h) {
    CDibPreview preview;
    EXPECT_TRUE(preview.Load(file));
    testing_support::PixelCanvas canvas(w, h);
    preview.Paint(canvas.Dc(), RECT{0, 0, w, h});
    return BoundsOf(canvas, Is(colour));
  }
};

TEST_F(Preview, SmallPicturesAreEnlargedAndCentred) {
  const std::string file = Write("s.bmp", backgrounds_test::BmpFile(16, 16, [](int, int) { return kRed; }));
  const RECT r = Paint(file, kRed, 135, 140);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.right, 134);  // 133 wide: the full inner width
  EXPECT_EQ(r.bottom - r.top, 133);
  EXPECT_EQ(r.top, 1 + (138 - 133) / 2);
}

TEST_F(Preview, TopDownPicturesAreShownUpright) {
  // Red rows on top in both the bottom-up and the top-down file.
  for (bool topDown : {false, true}) {
    const std::string file = Write("t.bmp", backgrounds_test::BmpFile(
                                                40, 20, [](int, int y) { return y < 10 ? kRed : kBlue; }, topDown));
    const RECT red = Paint(file, kRed, 82, 82);
    const RECT blue = Paint(file, kBlue, 82, 82);
    EXPECT_LT(red.top, blue.top) << (topDown ? "top-down" : "bottom-up");
    EXPECT_EQ(red.right - red.left, 80);
    EXPECT_NEAR(red.bottom - red.top, 20, 1);
  }
}

TEST_F(Preview, AFileThatCannotBeOpenedKeepsThePicture) {
  CDibPreview preview;
  ASSERT_TRUE(preview.Load(Write("keep.bmp", backgrounds_test::TwoBandBmp(10, 10, kRed, kRed))));
  EXPECT_FALSE(preview.Load(install_.DirText()));  // a folder
  EXPECT_FALSE(preview.Load(install_.DirText() + "\\missing.bmp"));
  EXPECT_EQ(preview.Dib().Width(), 10);
  EXPECT_FALSE(preview.Load(Write("bad.bmp", "BM")));  // opens, but no bitmap
  EXPECT_TRUE(preview.Dib().Empty());
  testing_support::PixelCanvas canvas(50, 50);
  preview.Paint(canvas.Dc(), RECT{0, 0, 50, 50});
  EXPECT_EQ(canvas.Pixel(25, 25), RGB(192, 192, 192));
}

}  // namespace
