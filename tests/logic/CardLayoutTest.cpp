#include "logic/skins/CardLayout.h"

#include <gtest/gtest.h>

namespace {

struct StripCase {
  const char* what;
  int itemWidth, itemHeight, pictureWidth, pictureHeight, topFrame;
  bool basic;
  int x, y, width, height;
};

class CardLayoutStrips : public testing::TestWithParam<StripCase> {};

TEST_P(CardLayoutStrips, PlaceTheFirstFrame) {
  const StripCase& c = GetParam();
  logic::StripPlacement s = logic::PlaceStrip(c.itemWidth, c.itemHeight, c.pictureWidth, c.pictureHeight,
                                               logic::PictureFrames(c.topFrame, c.basic));
  EXPECT_EQ(s.x, c.x) << c.what;
  EXPECT_EQ(s.y, c.y) << c.what;
  EXPECT_EQ(s.width, c.width) << c.what;
  EXPECT_EQ(s.height, c.height) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardLayoutStrips,
    testing::Values(
        // "TopFrame" 2, or missing (the reader's default is 2).
        StripCase{"two frames", 400, 70, 400, 60, 2, false, 400 - 165, 20, 150, 30},
        StripCase{"TopFrame 0 counts as one frame, capped to h - 20", 400, 70, 400, 60, 0, false, 235, 10, 150, 50},
        StripCase{"negative TopFrame counts as one", 400, 70, 400, 60, -3, false, 235, 10, 150, 50},
        StripCase{"Basic title picture: one frame whatever TopFrame says", 300, 60, 120, 18, 2, true, 165, 21,
                  120, 18},
        StripCase{"odd heights truncate", 300, 61, 100, 31, 1, false, 185, 15, 100, 31},
        StripCase{"three frames", 300, 60, 150, 90, 3, false, 135, 15, 150, 30}));

TEST(CardLayout, AnItemTooLowForAStripShowsNone) {
  EXPECT_FALSE(logic::PlaceStrip(300, 20, 100, 30, 1).Visible());
  EXPECT_TRUE(logic::PlaceStrip(300, 21, 100, 30, 1).Visible());
}

TEST(CardLayout, FadingHalvesOnlyUnselectedCards) {
  EXPECT_EQ(logic::CardAlpha(true, true), 255);
  EXPECT_EQ(logic::CardAlpha(false, true), 128);
  EXPECT_EQ(logic::CardAlpha(false, false), 255);
  EXPECT_EQ(logic::CardAlpha(true, false), 255);
}

TEST(CardLayout, AuthorLines) {
  EXPECT_EQ(logic::CardAuthorLine("Ana", false), "Author : Ana");
  EXPECT_EQ(logic::CardAuthorLine("", false), "Author : ");
  EXPECT_EQ(logic::CardAuthorLine("Ana", true), "Author : Ana  -  (Basic)");
  EXPECT_EQ(logic::CardAuthorLine("", true), "Author :   -  (Basic)");
}

}  // namespace
