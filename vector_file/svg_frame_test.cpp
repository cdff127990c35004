/*
 * Checks the frames of ordinary drawings number by number, and those of coordinates near the limit
 * of double by their scale and by whether they hold the bounds. Each test walks a table whose
 * reason text SCOPED_TRACE adds to a failure.
 */
#include "svg_frame.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace plt {
namespace {

// The frame holds the bounds in its viewBox, with room on every side.
void ExpectHolds(const SvgFrame& frame, const PlotBounds& bounds) {
  for (const double number :
       {frame.view_x, frame.view_y, frame.view_width, frame.view_height, frame.width_mm, frame.height_mm}) {
    EXPECT_TRUE(std::isfinite(number)) << number;
  }
  // The viewBox is in scaled units with Y down, so the bounds are scaled and their Y negated
  // first. The comparisons are strict: a margin lost to rounding fails them.
  EXPECT_LT(frame.view_x, bounds.low.X * frame.scale);
  EXPECT_GT(frame.view_x + frame.view_width, bounds.high.X * frame.scale);
  EXPECT_LT(frame.view_y, -bounds.high.Y * frame.scale);
  EXPECT_GT(frame.view_y + frame.view_height, -bounds.low.Y * frame.scale);
}

// In the second case 2400 / 64 is only 37.5, so the least margin of 40 applies: view_x is -10 - 40
// = -50 and the width 2400 + 80 = 2480.
TEST(FrameOfTest, FramesTheDrawingWithAMarginAtAQuarterMillimetrePerTenUnits) {
  const struct {
    const char* why;
    std::optional<PlotBounds> bounds;
    SvgFrame expected;
  } cases[] = {
      // 6400 units long: a margin of 6400 / 64 = 100 units, 0.025 mm each.
      {"a drawing", PlotBounds{{0, 0}, {6400, 3200}}, {1, -100, -3300, 6600, 3400, 6600 * 0.025, 3400 * 0.025}},
      {"the least margin", PlotBounds{{-10, 5}, {2390, 5}}, {1, -50, -45, 2480, 80, 2480 * 0.025, 80 * 0.025}},
      {"nothing drawn: a point at the origin", std::nullopt, {1, -40, -40, 80, 80, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const SvgFrame frame = FrameOf(c.bounds);
    EXPECT_EQ(frame.scale, c.expected.scale);
    EXPECT_EQ(frame.view_x, c.expected.view_x);
    EXPECT_EQ(frame.view_y, c.expected.view_y);
    EXPECT_EQ(frame.view_width, c.expected.view_width);
    EXPECT_EQ(frame.view_height, c.expected.view_height);
    EXPECT_DOUBLE_EQ(frame.width_mm, c.expected.width_mm);
    EXPECT_DOUBLE_EQ(frame.height_mm, c.expected.height_mm);
  }
}

// In the last case a scale of 0.5 still makes the width DBL_MAX plus margins, which overflows;
// 0.25 makes it about half of DBL_MAX.
TEST(FrameOfTest, ScalesDrawingsBeyondTheDoubleRangeDownByPowersOfTwo) {
  const struct {
    const char* why;
    PlotBounds bounds;
    double scale;
  } cases[] = {
      {"huge coordinates of a narrow drawing", {{1e308, -1e308}, {1e308, -1e308}}, 1},
      {"a width just beyond the double range", {{-1.7e308, 0}, {1.7e308, 1}}, 0.5},
      {"both sides across the whole double range", {{-DBL_MAX, -DBL_MAX}, {DBL_MAX, DBL_MAX}}, 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const SvgFrame frame = FrameOf(c.bounds);
    EXPECT_EQ(frame.scale, c.scale);
    ExpectHolds(frame, c.bounds);
  }
}

}  // namespace
}  // namespace plt
