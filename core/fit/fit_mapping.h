// The fitted view: a drawing scaled uniformly so that all it draws fills the
// picture inside a margin, centred, keeping its proportions, Y up.
#pragma once

#include <cstdint>
#include <optional>

#include "move_sink.h"
#include "plot_bounds.h"
#include "plot_types.h"

namespace plt {

inline constexpr int kFitMargin = 8;  // white pixels on each side of a fitted drawing

// Maps plotter points to pixels so that the bounds' long side spans the
// pixels kFitMargin to PictureSize - 1 - kFitMargin and the short side lies
// centred between them. The pixel is rounded to the nearest whole number, a
// half to even, and then moved by the pan offsets (positive x right, y down).
//
// Every finite point maps to a finite pixel: points far outside the bounds
// (pen-up moves) map at most 2^62 from the picture. Bounds of huge
// coordinates, even where max - min is beyond the double range, fit as any
// others. A drawing of one point, and an empty drawing (no bounds) taken as
// the point kPenStart, lies on the centre pixel at the fixed view's scale.
// A drawing less than about 1E-306 units across shows as a point.
class FitMapping {
 public:
  FitMapping(const std::optional<PlotBounds>& bounds, std::int32_t offset_x, std::int32_t offset_y);

  PixelPoint Map(const PlotPoint& point) const;

 private:
  // The arithmetic runs on halved coordinates, whose differences never
  // overflow.
  PlotPoint half_low_;  // the bounds' low corner, halved
  double scale_;        // pixels per halved unit
  double first_x_;      // the pixel position of the bounds' left side
  double first_y_;      // the pixel position of the bounds' bottom side
  std::int64_t offset_x_;
  std::int64_t offset_y_;
};

}  // namespace plt
