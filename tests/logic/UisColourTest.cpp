#include "logic/preview/UisColour.h"

#include <gtest/gtest.h>

namespace {

TEST(UisColour, ReadsThreeNumbersTheTolerantWay) {
  struct Case {
    const char* value;
    logic::Rgb8 colour;
  } cases[] = {
      {"192 192 192", {192, 192, 192}},
      {"1 2 3", {1, 2, 3}},
      {"255 0 255", {255, 0, 255}},
      {"255", {255, 255, 55}},    // green from the whole value, blue from its second character
      {"10 20", {10, 20, 20}},    // blue read again from green's text
      {"12,34,56", {12, 12, 2}},  // other separators: the same fallbacks
      {"1\t2\t3", {1, 1, 2}},     // only a space separates
      {"  7 8 9", {7, 7, 7}},     // a leading space is the first space
      {"5 ", {5, 0, 0}},
      {"a b c", {0, 0, 0}},
      {"256 257 300", {0, 1, 44}},                 // each modulo 256
      {"99999999999999999999 1 2", {255, 1, 2}},   // (10^20 - 1) mod 256, no overflow
  };
  for (const auto& c : cases) {
    const auto colour = logic::ParseUisColour(c.value);
    ASSERT_TRUE(colour.has_value()) << c.value;
    EXPECT_EQ(colour->red, c.colour.red) << c.value;
    EXPECT_EQ(colour->green, c.colour.green) << c.value;
    EXPECT_EQ(colour->blue, c.colour.blue) << c.value;
  }
}

TEST(UisColour, AnEmptyValueGivesNoColour) { EXPECT_FALSE(logic::ParseUisColour("").has_value()); }

}  // namespace
