#include <gtest/gtest.h>

#include "logic/options/BackgroundLayout.h"

namespace {

struct ButtonCase {
  const char* what;
  int w, h, bw, bh;
  bool topHalf;
  int sourceHeight, x, y, width, height;
};

class ButtonPictures : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPictures, ClampEachSideAndNeverEnlarge) {
  const ButtonCase& c = GetParam();
  const logic::ButtonPicture p = logic::PlaceButtonPicture(c.w, c.h, c.bw, c.bh, c.topHalf);
  EXPECT_EQ(p.sourceWidth, c.bw) << c.what;
  EXPECT_EQ(p.sourceHeight, c.sourceHeight) << c.what;
  EXPECT_EQ(p.target.x, c.x) << c.what;
  EXPECT_EQ(p.target.y, c.y) << c.what;
  EXPECT_EQ(p.target.width, c.width) << c.what;
  EXPECT_EQ(p.target.height, c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPictures,
    testing::Values(ButtonCase{"small picture kept at its size", 200, 110, 16, 16, false, 16, 92, 37, 16, 16},
                    ButtonCase{"Explorer picture: top half of its rows", 430, 120, 400, 200, true, 100, 15, 5, 400, 90},
                    ButtonCase{"Explorer picture that fits: 100 rows shown", 432, 150, 400, 200, true, 100, 16, 15, 400,
                               100},
                    ButtonCase{"odd height halves downward", 200, 110, 10, 7, true, 3, 95, 43, 10, 3},
                    ButtonCase{"wide picture cut in width only", 200, 110, 1000, 50, false, 50, 10, 20, 180, 50},
                    ButtonCase{"tall picture cut in height only", 200, 110, 40, 500, false, 500, 80, 5, 40, 80}));

TEST(ButtonPicture, NothingForAnEmptyBitmap) {
  EXPECT_FALSE(logic::PlaceButtonPicture(200, 110, 0, 0, false).target.Visible());
}

struct FitCase {
  const char* what;
  int left, top, width, height, bw, bh;
  int x, y, w, h;
};

class FitInsideCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitInsideCases, KeepProportionsAndCentre) {
  const FitCase& c = GetParam();
  const logic::PictureRect r = logic::FitInside(c.left, c.top, c.width, c.height, c.bw, c.bh);
  EXPECT_EQ(r.x, c.x) << c.what;
  EXPECT_EQ(r.y, c.y) << c.what;
  EXPECT_EQ(r.width, c.w) << c.what;
  EXPECT_EQ(r.height, c.h) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitInsideCases,
    testing::Values(FitCase{"small square enlarged to the full width", 1, 1, 133, 136, 16, 16, 1, 2, 133, 133},
                    FitCase{"wide picture: full width, centred vertically", 1, 1, 100, 100, 400, 200, 1, 26, 100, 50},
                    FitCase{"tall picture: full height, centred horizontally", 1, 1, 100, 100, 200, 400, 26, 1, 50,
                            100},
                    FitCase{"heights truncate", 0, 0, 100, 100, 3, 1, 0, 33, 100, 33},
                    FitCase{"equal ratios take the full width", 0, 0, 90, 60, 3, 2, 0, 0, 90, 60}));

TEST(FitInside, NothingForAnEmptyBitmapOrArea) {
  EXPECT_FALSE(logic::FitInside(0, 0, 100, 100, 0, 10).Visible());
  EXPECT_FALSE(logic::FitInside(0, 0, 0, 100, 10, 10).Visible());
}

TEST(FitInside, HugePicturesDoNotOverflow) {
  const logic::PictureRect r = logic::FitInside(0, 0, 30000, 30000, 16384, 1);
  EXPECT_EQ(r.width, 30000);
  EXPECT_EQ(r.height, 1);
}

}  // namespace
