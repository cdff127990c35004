/*
 * Checks the mapping of moves to pixels and the edge tests that follow it. Tables of worked cases
 * pin down rounding, limits and errors, while the random tests hold the quick arithmetic against
 * PositionByRule, adding the offsets and taking off ShiftX themselves. Each generator starts from
 * a fixed seed, so a failure comes back on the next run. The inputs crowd around multiples of 12,
 * because a quotient by 24 is a half there and a wrong rounding would show.
 */
#include "view_mapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messages.h"

namespace plt {
namespace {

TPlotCommand Move(double x, double y) { return TPlotCommand{false, x, y}; }

// The Y of 99 must leave the extent alone. The later -480 lowers MinX without touching MaxX.
TEST(ScanExtentTest, WidensToEveryXAndAlwaysHoldsZero) {
  TPlotExtent extent;
  for (const double x : {2400.0, 0.0, 1200.0}) ScanExtent(extent, Move(x, 99));
  EXPECT_EQ(extent.MinX, 0);
  EXPECT_EQ(extent.MaxX, 2400);
  ScanExtent(extent, Move(-480, 0));
  EXPECT_EQ(extent.MinX, -480);
  EXPECT_EQ(extent.MaxX, 2400);
}

TEST(MapPointTest, MapsPlotterUnitsToPixels) {
  // An offset_x of 80 cancels ShiftX, so those cases show the rounded u itself. In "X shifted by
  // the width", MinX is taken off first: u = (2400 + (0 + 2400)) / 24 = 200, and column 120 is
  // left.
  const struct {
    const char* why;
    TPlotCommand command;
    TPlotExtent extent;
    std::int32_t offset_x;
    std::int32_t offset_y;
    PixelPoint expected;
  } cases[] = {
      {"origin of a plot 2400 wide", Move(0, 0), {0, 2400}, 0, 0, {(2400 / 24) - 80, 250}},
      {"right end", Move(2400, 0), {0, 2400}, 0, 0, {(2400 + 2400) / 24 - 80, 250}},
      {"up 2400", Move(2400, 2400), {0, 2400}, 0, 0, {120, 250 - 2400 / 24}},
      {"all X negative", Move(-480, 0), {-480, 0}, 0, 0, {-480 / 24 - 80, 250}},
      {"single move right", Move(7200, 0), {0, 7200}, 0, 0, {(7200 + 7200) / 24 - 80, 250}},
      {"X shifted by the width", Move(0, 0), {-2400, 2400}, 0, 0, {(2400 + 2400) / 24 - 80, 250}},
      {"u 12.5 rounds to even 12", Move(300, 0), {0, 0}, 80, 0, {12, 250}},
      {"u 13.5 rounds to even 14", Move(324, 0), {0, 0}, 80, 0, {14, 250}},
      {"u -2.5 rounds to even -2", Move(-60, 0), {-60, 0}, 80, 0, {-2, 250}},
      {"250 - 0.5 rounds to even 250", Move(0, 12), {0, 0}, 0, 0, {-80, 250}},
      {"250 - 1.5 rounds to even 248", Move(0, 36), {0, 0}, 0, 0, {-80, 248}},
      {"offsets", Move(2400, 0), {0, 2400}, 10, -10, {130, 240}},
      {"Y = 6000 is row 0", Move(0, 6000), {0, 0}, 0, 0, {-80, 0}},
      {"far right stays 64-bit", Move(1e15, 0), {0, 1e15}, 0, 0, {83333333333333 - 80, 250}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapPoint(c.command, c.extent, c.offset_x, c.offset_y), c.expected) << c.why;
  }
}

// The offsets are 0 because they play no part in whether QuickMap accepts a move.
bool TakesQuickWay(const TPlotCommand& command, const TPlotExtent& extent) {
  PixelPoint pixel;
  return PointMapper(extent, 0, 0).QuickMap(command, pixel);
}

// Refusal needs a reason: a magnitude of 2^40 or more, or a position near a half with a move or
// extent that is not whole. X = 12.00001 gives u = 0.5000004 and is refused, while X = 300 gives
// exactly 12.5 and is taken. The extent from -0.25 to 0 passes because u = 0 is far from a half.
TEST(PointMapperTest, TakesTheQuickWayOnlyWhereItRoundsAlike) {
  const struct {
    TPlotCommand command;
    TPlotExtent extent;
    bool quick;
  } cases[] = {
      {Move(0, 0), {0, 0}, true},
      {Move(-0.0, 12), {-1, 2}, true},
      {Move(300, 36), {0, 0}, true},  // halves of whole numbers
      {Move(300.1, 4964.2), {0, 300.1}, true},
      {Move(12.00001, 0), {0, 0}, false},  // u within 2^-10 of a half
      {Move(0, 12.00001), {0, 0}, false},
      {Move(12.5, 0), {0, 12.5}, true},
      {Move(0.5, 0), {0, 0.5}, true},
      {Move(0, 0), {-0.25, 0}, true},
      {Move(0x1p40 - 1, -(0x1p40 - 1)), {-(0x1p40 - 1), 0x1p40 - 1}, true},
      {Move(0x1p40, 0), {0, 0x1p40}, false},
      {Move(0, -0x1p40), {0, 0}, false},
      {Move(0, 0), {-0x1p40, 0}, false},
      {Move(1e300, 0), {0, 1e300}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TakesQuickWay(c.command, c.extent), c.quick) << c.command.X << " " << c.command.Y;
  }
}

// Coordinates as the reader gives them: whole numbers, many of them at a
// multiple of 12 or next to one, decimals of one to three digits, values a
// hair from a half, and doubles of every size.
class CoordinateSource {
 public:
  explicit CoordinateSource(std::uint64_t seed) : random_(seed) {}

  // A zero magnitude can come out as -0, so that case is tried too.
  double Next() {
    const double value = Magnitude();
    return random_() % 2 == 0 ? value : -value;
  }

 private:
  double Magnitude() {
    // The shift of 13 to 63 leaves at most 51 bits, which a double holds exactly. Drawing the
    // shift evenly gives small and large values alike, some of them beyond the 2^40 of the quick
    // way.
    const auto whole = static_cast<double>(random_() >> shift_(random_));
    switch (random_() % 6) {
      case 0:
        // Odd multiples of 12 give halves: 36 / 24 = 1.5.
        return std::round(whole / 12) * 12;
      case 1:
        // Moves the multiple by -1, 0 or 1, to either side of a half.
        return std::round(whole / 12) * 12 + static_cast<double>(random_() % 3) - 1;
      case 2: {
        // One to three decimals: 12345 with two digits becomes 123.45.
        const int digits = 1 + static_cast<int>(random_() % 3);
        return static_cast<double>(static_cast<long double>(random_() >> shift_(random_)) / std::pow(10.0L, digits));
      }
      case 3:
        // One double step from the multiple, towards zero or away from it. Such values are too
        // close to a half for the quick way, yet not whole.
        return std::nextafter(std::round(whole / 12) * 12, random_() % 2 == 0 ? 0.0 : 1e300);
      case 4:
        // 53 random bits scaled by 2^-80 to 2^19 reach from tiny fractions to just under 2^72.
        return std::ldexp(static_cast<double>(random_() >> 11), static_cast<int>(random_() % 100) - 80);
      default:
        return whole;
    }
  }

  std::mt19937_64 random_;
  std::uniform_int_distribution<int> shift_{13, 63};
};

TEST(PointMapperTest, QuickWayMapsAsExtendedPrecisionOnRandomCoordinates) {
  CoordinateSource source(99);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int32_t> offset(-1100, 1100);
  // Counts the moves really compared; without it the test would pass even if QuickMap refused
  // everything.
  int quick_count = 0;
  for (int i = 0; i < 2000000; ++i) {
    const double a = source.Next();
    const double b = source.Next();
    TPlotExtent extent{std::min({a, b, 0.0}), std::max({a, b, 0.0})};
    // With MaxX at 0 the mapping does not take MinX off X, so this tries the other branch.
    if (random() % 3 == 0) extent.MaxX = 0;
    // A quarter of the moves lie at MinX, where X - MinX is exactly 0 if MinX is taken off.
    const TPlotCommand command = Move(random() % 4 == 0 ? extent.MinX : source.Next(), source.Next());
    const std::int32_t offset_x = offset(random);
    const std::int32_t offset_y = offset(random);
    PixelPoint quick;
    if (!PointMapper(extent, offset_x, offset_y).QuickMap(command, quick)) continue;
    ++quick_count;
    // The sums below cannot overflow, since a move taken the quick way has coordinates and extent
    // below 2^40.
    const PixelPoint rounded = PositionByRule(command, extent);
    const PixelPoint expected{rounded.x + offset_x - ShiftX, rounded.y + offset_y};
    ASSERT_EQ(quick, expected) << command.X << " " << command.Y << " " << extent.MinX << " " << extent.MaxX;
  }
  EXPECT_GT(quick_count, 200000);  // the quick way was really tried
}

TEST(PointMapperTest, MapsWholeMovesOnlyUnderAWholeNarrowExtent) {
  const struct {
    TPlotExtent extent;
    bool whole;
  } cases[] = {
      {{0, 0}, true},        {{-6000, 12000}, true}, {{-(0x1p40 - 1), 0x1p40 - 1}, true},
      {{0, 0.5}, false},     {{-0.25, 0}, false},    {{0, 0x1p40}, false},
      {{-0x1p40, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointMapper(c.extent, 0, 0).MapsWholeMoves(), c.whole) << c.extent.MinX << " " << c.extent.MaxX;
  }
}

TEST(PointMapperTest, WholeMovesMapAsExtendedPrecision) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<std::int32_t> offset(-1100, 1100);
  // Many moves at a multiple of 12, where u or 250 - v is a half.
  const auto whole = [&random] {
    // The shift of 33 to 63 leaves at most 31 bits, which keeps each value below 2^31 as MapWhole
    // requires.
    const auto magnitude = static_cast<std::int64_t>(random() >> (33 + random() % 31));
    const std::int64_t value = random() % 2 == 0 ? magnitude : magnitude / 12 * 12;
    return static_cast<double>(random() % 2 == 0 ? value : -value);
  };
  for (int i = 0; i < 1000000; ++i) {
    // Scaling by 2^9 brings some extents up to 2^40 - 512, just inside the limit of the quick way.
    const double a = random() % 8 == 0 ? std::ldexp(whole(), 9) : whole();
    const double b = whole();
    const TPlotExtent extent{std::min({a, b, 0.0}), random() % 3 == 0 ? 0 : std::max({a, b, 0.0})};
    const TPlotCommand command = Move(whole(), whole());
    const std::int32_t offset_x = offset(random);
    const std::int32_t offset_y = offset(random);
    const PointMapper mapper(extent, offset_x, offset_y);
    ASSERT_TRUE(mapper.MapsWholeMoves());
    PixelSpan span;
    const PixelPoint pixel = mapper.MapWhole(command, span);
    const PixelPoint rounded = PositionByRule(command, extent);
    const PixelPoint expected{rounded.x + offset_x - ShiftX, rounded.y + offset_y};
    ASSERT_EQ(pixel, expected) << command.X << " " << command.Y << " " << extent.MinX << " " << extent.MaxX;
    // A span of one pixel must agree with TestEdges on that pixel, although the span also starts
    // from (0, 0).
    TEdgeFlags expected_edges;
    TestEdges(expected, expected_edges);
    ASSERT_EQ(span.Edges(), expected_edges);
  }
}

// The text of the error that the mapping raises, or an empty string when it raises none.
std::string MappingError(const TPlotCommand& command, const TPlotExtent& extent) {
  return testing::PlotErrorOf([&] { MapPoint(command, extent, 0, 0); });
}

TEST(MapPointTest, ReportsCoordinatesThatCannotBeMapped) {
  // X - MinX is twice DBL_MAX: extended precision holds it, but storing it as a double overflows.
  EXPECT_EQ(MappingError(Move(DBL_MAX, 0), {-DBL_MAX, DBL_MAX}), "Floating point overflow");
  // 24 * 2^63 is just out of reach of a 64-bit pixel; one unit step below is not.
  EXPECT_EQ(MappingError(Move(0, -24 * 0x1p63), {0, 0}), "Invalid floating point operation");
  // u is (24 * 2^63 + 24 * 2^63) / 24 = 2^64, beyond 64 bits.
  EXPECT_EQ(MappingError(Move(24 * 0x1p63, 0), {0, 24 * 0x1p63}), "Invalid floating point operation");
  // 1e21 / 24 is about 4.2e19, above 2^63 (about 9.2e18); 1e20 / 24 is about 4.2e18 and still
  // fits.
  EXPECT_EQ(MappingError(Move(0, 1e21), {0, 0}), "Invalid floating point operation");
  EXPECT_EQ(MappingError(Move(0, 1e20), {0, 0}), "");
}

// Whole flag sets are compared, so a flag raised for the wrong side fails as well.
TEST(TestEdgesTest, FlagsOnlyPointsBeyondTheLimit) {
  const struct {
    PixelPoint point;
    TEdgeFlags expected;
  } cases[] = {
      {{0, 0}, {}},
      {{505, 505}, {}},  // one past the last pixel raises nothing
      {{506, 0}, {.Right = true}},
      {{-1, 0}, {.Left = true}},
      {{0, -1}, {.Top = true}},
      {{0, 506}, {.Bottom = true}},
      {{600, 900}, {.Right = true, .Bottom = true}},
  };
  for (const auto& c : cases) {
    TEdgeFlags flags;
    TestEdges(c.point, flags);
    EXPECT_EQ(flags, c.expected) << c.point.x << " " << c.point.y;
  }
}

TEST(PixelSpanTest, FindsTheSidesOfAllItsPixels) {
  // -kFar - 1 is the least 64-bit value, reached without overflow. The two pixels built from kFar
  // lie beyond all four sides only when taken together.
  constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max();
  const struct {
    std::vector<PixelPoint> pixels;
    TEdgeFlags expected;
  } cases[] = {
      {{}, {}},
      {{{0, 0}, {505, 505}, {300, 2}}, {}},
      {{{506, 0}, {0, -1}}, {.Right = true, .Top = true}},
      {{{-1, 600}, {3, 3}}, {.Left = true, .Bottom = true}},
      {{{kFar, -kFar - 1}, {-kFar, kFar}}, {true, true, true, true}},
      {{{9007199254740993, 0}}, {.Right = true}},  // 2^53 + 1, no double
  };
  for (const auto& c : cases) {
    PixelSpan span;
    for (const PixelPoint& pixel : c.pixels) span.Add(pixel);
    EXPECT_EQ(span.Edges(), c.expected) << c.pixels.size();
  }
}

// The point lies inside the picture, so assigning the flags instead of only raising them would
// fail here.
TEST(TestEdgesTest, NeverClearsAFlag) {
  TEdgeFlags flags{true, true, true, true};
  TestEdges(PixelPoint{10, 10}, flags);
  EXPECT_TRUE(flags.Left && flags.Right && flags.Top && flags.Bottom);
}

}  // namespace
}  // namespace plt
