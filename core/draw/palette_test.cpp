#include "palette.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "file_limits.h"

namespace plt {
namespace {

Rgb Grey(int level) { return Rgb{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level), 0}; }

// Black and white keep their grey levels; other colours take the indices
// from 1 up as they are first asked for, and the same index again after.
TEST(PaletteTest, GivesEachNewColourTheNextIndex) {
  Palette palette;
  EXPECT_FALSE(palette.HasOtherColours());
  EXPECT_EQ(palette.IndexOf(kBlackRgb), Palette::kBlack);
  EXPECT_EQ(palette.IndexOf(kWhiteRgb), Palette::kWhite);
  EXPECT_FALSE(palette.HasOtherColours());
  EXPECT_EQ(palette.IndexOf(Rgb{255, 0, 0}), 1);
  EXPECT_EQ(palette.IndexOf(Rgb{0, 0, 255}), 2);
  EXPECT_EQ(palette.IndexOf(Rgb{255, 0, 0}), 1);
  EXPECT_EQ(palette.IndexOf(kWhiteRgb), Palette::kWhite);
  EXPECT_TRUE(palette.HasOtherColours());
  EXPECT_EQ(palette.ColourOf(2), (Rgb{0, 0, 255}));
}

// Past kMaxOtherColours a new colour takes the nearest one held: black,
// white and the colours given an index.
TEST(PaletteTest, GivesColoursPastItsBoundTheNearestHeld) {
  Palette palette;
  for (int level = 1; level <= kMaxOtherColours; ++level) {
    EXPECT_EQ(palette.IndexOf(Grey(level)), level);
  }
  const struct {
    Rgb colour;
    std::uint8_t index;
  } cases[] = {
      {Rgb{100, 100, 3}, 100},          // (100, 100, 0) is 9 away
      {Rgb{0, 0, 1}, Palette::kBlack},  // black is 1 away, (1, 1, 0) 3
      {Rgb{255, 255, 255}, Palette::kWhite},
      {Rgb{254, 254, 200}, Palette::kWhite},  // white is 2 + 55 * 55 away, (254, 254, 0) 200 * 200
      {Rgb{0, 255, 0}, 127},                  // (127, 127, 0) and (128, 128, 0) are equally near: the lower index
  };
  for (const auto& c : cases) EXPECT_EQ(palette.IndexOf(c.colour), c.index);
  EXPECT_EQ(palette.ColourOf(100), Grey(100));
}

}  // namespace
}  // namespace plt
