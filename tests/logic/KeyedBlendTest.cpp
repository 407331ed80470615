#include "logic/pixels/KeyedBlend.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct ChannelCase {
  int source, destination, alpha, expected;
};

class KeyedBlendChannels : public testing::TestWithParam<ChannelCase> {};

TEST_P(KeyedBlendChannels, RoundDownward) {
  const ChannelCase& c = GetParam();
  EXPECT_EQ(logic::BlendChannel(c.source, c.destination, c.alpha), c.expected)
      << c.source << " over " << c.destination << " at " << c.alpha;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedBlendChannels,
                         testing::Values(ChannelCase{255, 0, 255, 254}, ChannelCase{0, 255, 255, 0},
                                         ChannelCase{0, 255, 128, 127}, ChannelCase{200, 100, 128, 150},
                                         ChannelCase{17, 230, 0, 230}, ChannelCase{255, 255, 255, 255},
                                         ChannelCase{0, 0, 128, 0}, ChannelCase{255, 255, 128, 255}));

TEST(KeyedBlend, KeyPixelsLeaveTheDestinationAndOthersBlendWithoutTouchingTheFourthByte) {
  // Source: magenta (key), near-magenta, white, black. Destination: grey with
  // a marker in every fourth byte.
  std::array<std::uint8_t, 16> source = {255, 0, 255, 0, 255, 1, 255, 0, 255, 255, 255, 0, 0, 0, 0, 0};
  std::array<std::uint8_t, 16> destination = {100, 100, 100, 7, 100, 100, 100, 7,
                                              100, 100, 100, 7, 100, 100, 100, 7};
  logic::BlendKeyedPixels(destination.data(), source.data(), 4, 128);
  const std::array<std::uint8_t, 16> expected = {100, 100, 100, 7, 177, 50, 177, 7,
                                                 177, 177, 177, 7, 50, 50, 50, 7};
  EXPECT_EQ(destination, expected);
}

TEST(KeyedBlend, AlphaZeroChangesNothingAndTheFlagsCarryTheAlpha) {
  std::array<std::uint8_t, 8> source = {1, 2, 3, 4, 250, 251, 252, 253};
  std::array<std::uint8_t, 8> destination = {9, 9, 9, 9, 40, 41, 42, 43};
  auto before = destination;
  logic::BlendKeyedPixels(destination.data(), source.data(), 2, logic::BlendAlpha(logic::BlendFlags(0)));
  EXPECT_EQ(destination, before);
  EXPECT_EQ(logic::BlendFlags(128), 0x00800000u);
  EXPECT_EQ(logic::BlendAlpha(0xFF80FF00u), 128);
}

}  // namespace
