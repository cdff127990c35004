// The arithmetic between plotter units and picture pixels: the horizontal
// extent, the mapping of a move to a pixel, and the edge test.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "plot_line.h"

namespace plt {

inline constexpr int UnitsPerPixel = 24;  // plotter units per pixel, both axes
inline constexpr int ShiftX = 80;         // pixels taken off every column
inline constexpr int BaselineY = 250;     // picture row of plotter Y = 0
inline constexpr int PictureSize = 505;   // picture width and height; edge limit

// The horizontal extent of a plot. It always contains 0.
struct TPlotExtent {
  double MinX = 0;
  double MaxX = 0;
};

// On which sides some move lies beyond the picture.
struct TEdgeFlags {
  bool Left = false;
  bool Right = false;
  bool Top = false;
  bool Bottom = false;
};

// A pixel position; it may lie far outside the picture.
struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Widens the extent to include the command's X.
inline void ScanExtent(TPlotExtent& extent, const TPlotCommand& command) {
  if (command.X > extent.MaxX) extent.MaxX = command.X;
  if (command.X < extent.MinX) extent.MinX = command.X;
}

// round(u) and round(250 - v) of MapPoint, formed in extended precision as
// the mapping is defined. Raises the errors of MapPoint.
PixelPoint RoundedPosition(const TPlotCommand& command, const TPlotExtent& extent);

// MapPoint for the moves of one pass: one extent, one pair of offsets.
class PointMapper {
 public:
  PointMapper(const TPlotExtent& extent, std::int32_t offset_x, std::int32_t offset_y);

  PixelPoint Map(const TPlotCommand& command) const {
    PixelPoint rounded;
    if (!QuickRoundedPosition(command, rounded)) rounded = RoundedPosition(command, extent_);
    return PixelPoint{WrappingAdd(rounded.x, offset_x_ - ShiftX), WrappingAdd(rounded.y, offset_y_)};
  }

  // round(u) and round(250 - v) in plain double arithmetic, where that is
  // sure to round as the extended arithmetic of RoundedPosition does; false
  // where it is not.
  bool QuickRoundedPosition(const TPlotCommand& command, PixelPoint& rounded) const {
    if (!quick_extent_ || !(std::fabs(command.X) < kQuickLimit) || !(std::fabs(command.Y) < kQuickLimit)) {
      return false;
    }
    const double u = (extent_.MaxX + (command.X - min_x_)) / UnitsPerPixel;
    const double w = BaselineY - command.Y / UnitsPerPixel;
    const double whole_u = NearestWhole(u);
    const double whole_w = NearestWhole(w);
    const bool clear_of_halves =
        std::fabs(u - whole_u) < kClearOfHalf && std::fabs(w - whole_w) < kClearOfHalf;
    if (!clear_of_halves && !(whole_extent_ && IsWhole(command.X) && IsWhole(command.Y))) return false;
    rounded = PixelPoint{static_cast<std::int64_t>(whole_u), static_cast<std::int64_t>(whole_w)};
    return true;
  }

 private:
  static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to doubles");
  // Coordinates and extent below 2^40 in magnitude keep u and 250 - v within
  // 2^-12 of their exact values on either way: a few roundings, each of at
  // most 2^-52 relative, of sums below 2^42 before the division by 24. A
  // value farther than twice that from every half rounds to the same whole
  // number both ways.
  static constexpr double kQuickLimit = 0x1p40;
  static constexpr double kClearOfHalf = 0.5 - 0x1p-10;
  // Adding 1.5 * 2^52 to a double of magnitude up to 2^51 leaves no bits
  // below the units, so the sum is rounded to a whole number, a half to even.
  static constexpr double kRoundingShift = 0x1.8p52;

  static double NearestWhole(double value) { return (value + kRoundingShift) - kRoundingShift; }
  static bool IsWhole(double value) { return NearestWhole(value) == value; }
  // 64-bit addition that wraps instead of overflowing.
  static std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
  }

  TPlotExtent extent_;
  double min_x_;  // what is taken off X: MinX when MaxX > 0, else 0
  bool quick_extent_;
  bool whole_extent_;
  std::int64_t offset_x_;
  std::int64_t offset_y_;
};

// Maps a move to a pixel under the pan offsets. Raises "Floating point
// overflow" when X - MinX is beyond the double range and "Invalid floating
// point operation" when a rounded coordinate reaches 2^63 in magnitude.
PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent,
                    std::int32_t offset_x, std::int32_t offset_y);

// Sets the flag of every side that `point` lies beyond; never clears one.
// A point on row or column 505, just past the last pixel, sets nothing.
inline void TestEdges(const PixelPoint& point, TEdgeFlags& flags) {
  if (point.x > PictureSize) flags.Right = true;
  if (point.x < 0) flags.Left = true;
  if (point.y > PictureSize) flags.Bottom = true;
  if (point.y < 0) flags.Top = true;
}

}  // namespace plt
