// The bitmap header reader: every size and offset is checked against the
// bytes present before the platform sees a picture.
#include "logic/bmp/BmpFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "LogicTestFiles.h"
#include "tests/support/Corpus.h"

namespace {

using logic::BmpImage;
using logic::BmpProblem;
using logic::ReadBmp;

void Put16(std::string& s, std::size_t at, std::uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::size_t at, std::uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

// A bitmap file with a 40-byte header, `table` right after it and `pixels`
// right after that; `offset` overrides the pixel offset when not 0.
struct Bmp {
  std::int32_t width = 2, height = 2;
  int bitCount = 24;
  std::uint32_t compression = 0, clrUsed = 0;
  std::string table, pixels = std::string(16, '\x7f');
  std::uint32_t offset = 0;

  std::string Bytes() const {
    std::string s(54, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 10, offset ? offset : static_cast<std::uint32_t>(54 + table.size()));
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<std::uint32_t>(width));
    Put32(s, 22, static_cast<std::uint32_t>(height));
    Put16(s, 26, 1);
    Put16(s, 28, static_cast<std::uint32_t>(bitCount));
    Put32(s, 30, compression);
    Put32(s, 46, clrUsed);
    return s + table + pixels;
  }
};

BmpProblem Check(const std::string& bytes, BmpImage* image = nullptr) {
  BmpImage scratch;
  return ReadBmp(bytes, image ? image : &scratch);
}

TEST(BmpFile, ReadsAPlainPictureAndDescribesItCleanly) {
  BmpImage image;
  ASSERT_EQ(Check(Bmp{}.Bytes(), &image), BmpProblem::None);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  EXPECT_FALSE(image.topDown);
  EXPECT_EQ(image.pixelOffset, 54u);
  EXPECT_EQ(image.pixelSize, 16u);  // two rows of 6 bytes padded to 8
  ASSERT_EQ(image.info.size(), 40u);
  EXPECT_EQ(image.info[0], 40);
  EXPECT_EQ(image.info[14], 24);
}

TEST(BmpFile, TopDownPicturesKeepTheirOrientation) {
  Bmp bmp;
  bmp.height = -2;
  BmpImage image;
  ASSERT_EQ(Check(bmp.Bytes(), &image), BmpProblem::None);
  EXPECT_TRUE(image.topDown);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(static_cast<std::int8_t>(image.info[11]), -1);  // the sign of -2 in the header
}

TEST(BmpFile, APartialColourTableIsCompletedWithBlack) {
  Bmp bmp;
  bmp.bitCount = 8;
  bmp.clrUsed = 2;
  bmp.table = std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8);
  bmp.pixels = std::string(8, '\xff');  // index 255: past the file's two colours
  BmpImage image;
  ASSERT_EQ(Check(bmp.Bytes(), &image), BmpProblem::None);
  ASSERT_EQ(image.info.size(), 40u + 256 * 4);
  EXPECT_EQ(image.info[40 + 4], 4);
  EXPECT_EQ(image.info[40 + 255 * 4], 0);
  EXPECT_EQ(image.info[32], 0);  // 256 colours, stored as 0x100
  EXPECT_EQ(image.info[33], 1);
}

TEST(BmpFile, CoreHeaderPalettesBecomeFourByteEntries) {
  std::string s(26, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 10, 26 + 6);
  Put32(s, 14, 12);
  Put16(s, 18, 8);  // 8 x 1 pixels, 1 bit each
  Put16(s, 20, 1);
  Put16(s, 22, 1);
  Put16(s, 24, 1);
  s += std::string("\x0a\x0b\x0c\x0d\x0e\x0f", 6) + std::string(4, '\x55');
  BmpImage image;
  ASSERT_EQ(Check(s, &image), BmpProblem::None);
  ASSERT_EQ(image.info.size(), 40u + 2 * 4);
  EXPECT_EQ(image.info[40 + 4 + 2], 0x0f);
  EXPECT_EQ(image.info[40 + 4 + 3], 0);
}

TEST(BmpFile, BitFieldMasksFollowTheHeader) {
  Bmp bmp;
  bmp.bitCount = 16;
  bmp.compression = 3;
  bmp.table = std::string("\x00\xf8\x00\x00\xe0\x07\x00\x00\x1f\x00\x00\x00", 12);
  bmp.pixels = std::string(8, '\0');
  BmpImage image;
  ASSERT_EQ(Check(bmp.Bytes(), &image), BmpProblem::None);
  ASSERT_EQ(image.info.size(), 52u);
  EXPECT_EQ(image.info[41], 0xf8);
}

struct ProblemCase {
  const char* what;
  std::string bytes;
  BmpProblem expected;
};

Bmp With(void (*change)(Bmp&)) {
  Bmp b;
  change(b);
  return b;
}

class BmpFileProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(BmpFileProblems, AreRefusedCleanly) {
  EXPECT_EQ(Check(GetParam().bytes), GetParam().expected) << GetParam().what;
}

std::string Rle8(int width, int height, const std::string& stream, bool topDown = false) {
  Bmp b;
  b.width = width;
  b.height = topDown ? -height : height;
  b.bitCount = 8;
  b.compression = 1;
  b.table = std::string(256 * 4, '\0');
  b.pixels = stream;
  return b.Bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BmpFileProblems,
    testing::Values(
        ProblemCase{"too short", "BM\x10", BmpProblem::TooShort},
        ProblemCase{"not a bitmap", "PK" + Bmp{}.Bytes().substr(2), BmpProblem::NotBitmap},
        ProblemCase{"header cut", Bmp{}.Bytes().substr(0, 30), BmpProblem::TooShort},
        ProblemCase{"pixel offset inside the headers", With([](Bmp& b) { b.offset = 20; }).Bytes(),
                    BmpProblem::PixelsOutside},
        ProblemCase{"pixel offset at the end", With([](Bmp& b) { b.offset = 54 + 16; }).Bytes(),
                    BmpProblem::PixelsOutside},
        ProblemCase{"pixel offset far past the end", With([](Bmp& b) { b.offset = 0xFFFFFFF0u; }).Bytes(),
                    BmpProblem::PixelsOutside},
        ProblemCase{"pixels cut short", With([](Bmp& b) { b.pixels.resize(15); }).Bytes(),
                    BmpProblem::PixelsOutside},
        ProblemCase{"zero width", With([](Bmp& b) { b.width = 0; }).Bytes(), BmpProblem::BadDimensions},
        ProblemCase{"negative width", With([](Bmp& b) { b.width = -2; }).Bytes(), BmpProblem::BadDimensions},
        ProblemCase{"zero height", With([](Bmp& b) { b.height = 0; }).Bytes(), BmpProblem::BadDimensions},
        ProblemCase{"height INT_MIN", With([](Bmp& b) { b.height = INT_MIN; }).Bytes(),
                    BmpProblem::BadDimensions},
        ProblemCase{"size overflowing 32 bits", With([](Bmp& b) { b.width = 65536, b.height = 65536; }).Bytes(),
                    BmpProblem::TooLarge},
        ProblemCase{"absurd width", With([](Bmp& b) { b.width = 3000000; }).Bytes(), BmpProblem::TooLarge},
        ProblemCase{"two bits per pixel", With([](Bmp& b) { b.bitCount = 2; }).Bytes(),
                    BmpProblem::UnsupportedFormat},
        ProblemCase{"embedded JPEG", With([](Bmp& b) { b.compression = 4; }).Bytes(),
                    BmpProblem::UnsupportedFormat},
        ProblemCase{"RLE8 with 24 bits", With([](Bmp& b) { b.compression = 1; }).Bytes(),
                    BmpProblem::UnsupportedFormat},
        ProblemCase{"more colours than indexes",
                    With([](Bmp& b) { b.bitCount = 1, b.clrUsed = 3, b.table = std::string(12, '\0'); }).Bytes(),
                    BmpProblem::BadPalette},
        ProblemCase{"colour table past the end",
                    With([](Bmp& b) { b.bitCount = 8, b.pixels.clear(); }).Bytes(), BmpProblem::PaletteOutside},
        ProblemCase{"RLE run past the row", Rle8(4, 2, std::string("\x05\x01\x00\x01", 4)), BmpProblem::BadRle},
        ProblemCase{"RLE literal past the row", Rle8(4, 2, std::string("\x00\x06" "abcdef\x00\x01", 10)),
                    BmpProblem::BadRle},
        ProblemCase{"RLE literal cut by the end of the file", Rle8(8, 2, std::string("\x00\x06" "abc", 5)),
                    BmpProblem::BadRle},
        ProblemCase{"RLE move past the picture", Rle8(4, 2, std::string("\x00\x02\x01\x05\x00\x01", 6)),
                    BmpProblem::BadRle},
        ProblemCase{"RLE rows past the picture",
                    Rle8(4, 1, std::string("\x04\x01\x00\x00\x04\x01\x00\x01", 8)), BmpProblem::BadRle},
        ProblemCase{"RLE top-down", Rle8(4, 2, std::string("\x00\x01", 2), true), BmpProblem::UnsupportedFormat}));

TEST(BmpFile, RleStreamsThatStayInsideAreMeasured) {
  BmpImage image;
  // Two rows: a run, an end of line, a padded literal of three, the end.
  std::string stream("\x04\x07\x00\x00\x00\x03" "abc\x00\x00\x01", 12);
  ASSERT_EQ(Check(Rle8(4, 2, stream), &image), BmpProblem::None);
  EXPECT_EQ(image.pixelSize, 12u);
  EXPECT_EQ(image.info[20], 12);  // the header's image size bounds what the platform reads
  // Without an end mark the platform stops where the data ends.
  ASSERT_EQ(Check(Rle8(4, 2, std::string("\x04\x07\x00\x00\x02\x01", 6)), &image), BmpProblem::None);
  EXPECT_EQ(image.pixelSize, 6u);
}

// The outside corpus: good files are read; every other file is either
// refused with the expected problem or read with all its parts inside it.
TEST(BmpFileCorpus, GoodFilesAreRead) {
  MW_REQUIRE_CORPUS();
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(logic_tests::CorpusDir("bmp/g"))) {
    std::string bytes = logic_tests::ReadWholeFile(entry.path().string());
    BmpImage image;
    EXPECT_EQ(Check(bytes, &image), BmpProblem::None) << entry.path().filename().string();
    ++seen;
  }
  EXPECT_GT(seen, 0) << "the corpus is missing";
}

TEST(BmpFileCorpus, BadAndQuestionableFilesAreRefusedOrReadWithinBounds) {
  MW_REQUIRE_CORPUS();
  const std::map<std::string, BmpProblem> expected = {
      {"badbitcount.bmp", BmpProblem::UnsupportedFormat},
      {"badheadersize.bmp", BmpProblem::UnsupportedHeader},
      {"badpalettesize.bmp", BmpProblem::BadPalette},
      {"badplanes.bmp", BmpProblem::BadPlanes},
      {"badrle.bmp", BmpProblem::BadRle},
      {"badrlebis.bmp", BmpProblem::BadRle},
      {"badrleter.bmp", BmpProblem::BadRle},
      {"badrle4.bmp", BmpProblem::BadRle},
      {"badrle4bis.bmp", BmpProblem::BadRle},
      {"badrle4ter.bmp", BmpProblem::BadRle},
      {"badwidth.bmp", BmpProblem::BadDimensions},
      {"reallybig.bmp", BmpProblem::TooLarge},
      {"rletopdown.bmp", BmpProblem::UnsupportedFormat},
      {"shortfile.bmp", BmpProblem::PixelsOutside},
      {"pal1huffmsb.bmp", BmpProblem::UnsupportedHeader},
      {"pal2.bmp", BmpProblem::UnsupportedFormat},
      {"pal2color.bmp", BmpProblem::UnsupportedFormat},
      {"pal8os2v2-16.bmp", BmpProblem::UnsupportedHeader},
      {"pal8os2v2-sz.bmp", BmpProblem::UnsupportedHeader},
      {"pal8os2v2.bmp", BmpProblem::UnsupportedHeader},
      {"pal8oversizepal.bmp", BmpProblem::BadPalette},
      {"rgb24jpeg.bmp", BmpProblem::UnsupportedFormat},
      {"rgb24png.bmp", BmpProblem::UnsupportedFormat},
      {"rgb24rle24.bmp", BmpProblem::UnsupportedHeader},
      {"rgba32abf.bmp", BmpProblem::UnsupportedFormat},
      {"rgba64.bmp", BmpProblem::UnsupportedFormat},
  };
  int seen = 0;
  for (const char* dir : {"bmp/b", "bmp/q"}) {
    for (const auto& entry : std::filesystem::directory_iterator(logic_tests::CorpusDir(dir))) {
      const std::string name = entry.path().filename().string();
      std::string bytes = logic_tests::ReadWholeFile(entry.path().string());
      BmpImage image;
      BmpProblem got = Check(bytes, &image);
      auto it = expected.find(name);
      EXPECT_EQ(got, it == expected.end() ? BmpProblem::None : it->second)
          << name << ": " << logic::DescribeBmpProblem(got);
      if (got == BmpProblem::None) {
        EXPECT_LE(image.pixelOffset + image.pixelSize, bytes.size()) << name;
      }
      ++seen;
    }
  }
  EXPECT_GT(seen, 0) << "the corpus is missing";
}

}  // namespace
