#include "svg_frame.h"

#include <algorithm>
#include <cmath>

#include "plot_types.h"

namespace plt {
namespace {

constexpr double kLeastMargin = 40;  // plotter units
constexpr double kMarginsInLongSide = 64;
// Far from the origin a margin must be some units in the last place of the
// coordinates to widen the viewBox at all.
constexpr double kMarginsInMagnitude = 0x1p40;

// The margin in plotter units, found from halves so that it is finite even
// where the long side is not.
double MarginOf(const PlotBounds& bounds) {
  const double half_long_side = std::max(bounds.high.X / 2 - bounds.low.X / 2, bounds.high.Y / 2 - bounds.low.Y / 2);
  const double magnitude = std::max({-bounds.low.X, bounds.high.X, -bounds.low.Y, bounds.high.Y});
  return std::max({kLeastMargin, half_long_side * (2 / kMarginsInLongSide), magnitude / kMarginsInMagnitude});
}

SvgFrame FrameAtScale(const PlotBounds& bounds, double margin, double scale) {
  SvgFrame frame;
  frame.scale = scale;
  const double scaled_margin = margin * scale;
  frame.view_x = bounds.low.X * scale - scaled_margin;
  frame.view_y = -(bounds.high.Y * scale) - scaled_margin;
  frame.view_width = (bounds.high.X * scale + scaled_margin) - frame.view_x;
  frame.view_height = (-(bounds.low.Y * scale) + scaled_margin) - frame.view_y;
  const double millimetres_per_view_unit = kMillimetresPerUnit / scale;
  frame.width_mm = frame.view_width * millimetres_per_view_unit;
  frame.height_mm = frame.view_height * millimetres_per_view_unit;
  return frame;
}

bool IsFinite(const SvgFrame& frame) {
  return std::isfinite(frame.view_width) && std::isfinite(frame.view_height) && std::isfinite(frame.width_mm) &&
         std::isfinite(frame.height_mm);
}

}  // namespace

SvgFrame FrameOf(const std::optional<PlotBounds>& bounds) {
  const PlotBounds framed = BoundsOrPenStart(bounds);
  const double margin = MarginOf(framed);
  // At a quarter, coordinates and margins below the double range in
  // magnitude add up to less than it.
  double scale = 1;
  SvgFrame frame = FrameAtScale(framed, margin, scale);
  while (!IsFinite(frame)) frame = FrameAtScale(framed, margin, scale /= 2);
  return frame;
}

}  // namespace plt
