#include "area_scaling.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace plt {
namespace {

constexpr std::uint8_t W = 255;  // white
constexpr std::uint8_t B = 0;    // black

TEST(ScaleByAreaTest, AveragesTheCoveredPartsOfEachOldPixel) {
  const struct Case {
    const char* what;
    FilePicture from;
    int width;
    int height;
    std::vector<std::uint8_t> expected;
  } cases[] = {
      {"the same size keeps every pixel", {2, 1, 1, {B, W}}, 2, 1, {B, W}},
      {"halving averages blocks of four", {4, 2, 1, {B, W, W, W, W, W, B, B}}, 2, 1, {(3 * 255 + 2) / 4, 255 / 2 + 1}},
      {"doubling repeats each pixel", {2, 1, 1, {B, W}}, 4, 2, {B, B, W, W, B, B, W, W}},
      // Three old pixels into two: the middle one is half in each new pixel.
      {"a pixel split between two", {3, 1, 1, {B, W, W}}, 2, 1, {255 * 1 / 3 /* (0 + 0.5 * 255) / 1.5 */, W}},
      {"one pixel from a whole row", {5, 1, 1, {B, W, W, W, W}}, 1, 1, {204 /* 4 * 255 / 5 */}},
      {"up by 3/2: a new pixel over two old ones", {2, 1, 1, {B, W}}, 3, 1, {B, 255 / 2 + 1, W}},
      {"colours channel by channel", {2, 1, 3, {W, B, B, B, B, W}}, 1, 1, {255 / 2 + 1, B, 255 / 2 + 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FilePicture scaled = ScaleByArea(c.from, c.width, c.height);
    EXPECT_EQ(scaled.width, c.width);
    EXPECT_EQ(scaled.height, c.height);
    EXPECT_EQ(scaled.samples, c.expected);
  }
}

// A one-pixel line in a thumbnail turns light grey, never white.
TEST(ScaleByAreaTest, KeepsAThinLineAsGrey) {
  FilePicture picture{505, 505, 1, std::vector<std::uint8_t>(505 * 505, W)};
  for (int y = 0; y < 505; ++y) picture.samples[y * 505 + 250] = B;
  const FilePicture thumbnail = ScaleByArea(picture, 16, 16);
  // Column 7 covers old columns 7 * 505 / 16 = 220.9 to 252.5: all of the line.
  const std::uint8_t grey = 247;  // 255 * (1 - 16 / 505), rounded
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(thumbnail.samples[y * 16 + x], x == 7 ? grey : W) << x << ", " << y;
  }
}

}  // namespace
}  // namespace plt
