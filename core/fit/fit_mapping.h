// The fitted view: a drawing scaled uniformly so that all it draws fills the
// picture inside a margin, centred, keeping its proportions, Y up; and that
// view zoomed.
#pragma once

#include <cstdint>
#include <optional>

#include "move_sink.h"
#include "picture_geometry.h"
#include "plot_bounds.h"
#include "plot_types.h"

namespace plt {

inline constexpr int kFitMargin = 8;  // white pixels on each side of a fitted drawing

// A zoom of the fitted view: the pixel positions of the whole drawing, as
// fitted, are multiplied by `scale` and then moved by (`shift_x`,
// `shift_y`) pixels. The default shows the whole drawing.
struct FitZoom {
  double scale = 1;
  double shift_x = 0;
  double shift_y = 0;
  friend bool operator==(const FitZoom&, const FitZoom&) = default;
};

inline constexpr double kZoomStep = 1.25;    // the factor of one zoom step in or out
inline constexpr double kMostZoom = 0x1p16;  // the largest FitZoom::scale

// `zoom` scaled by `factor` about the pixel position (x, y), which keeps
// its place, the scale held at kMostZoom at most. A zoom out to the whole
// drawing or beyond gives the whole drawing, centred (FitZoom{}).
FitZoom ZoomedAbout(const FitZoom& zoom, double factor, double x, double y);

// Maps plotter points to pixels of a picture `width` x `height` so that the
// bounds fill the pixels kFitMargin to width - 1 - kFitMargin across, or
// kFitMargin to height - 1 - kFitMargin up, whichever takes the smaller
// scale, and lie centred between the margins on the other axis; then
// applies `zoom`. The pixel is rounded to the nearest whole number, a half
// to even, and then moved by the pan offsets (positive x right, y down).
// Each side of the picture is at least 2 * kFitMargin + 1 pixels.
//
// Every finite point maps to a finite pixel: points far outside the bounds
// (pen-up moves) map at most 2^62 from the picture. Bounds of huge
// coordinates, even where max - min is beyond the double range, fit as any
// others. A drawing of one point, and an empty drawing (no bounds) taken as
// the point kPenStart, lies on the centre pixel at the fixed view's scale.
// A drawing less than about 1E-306 units across shows as a point.
class FitMapping {
 public:
  FitMapping(const std::optional<PlotBounds>& bounds, std::int32_t offset_x, std::int32_t offset_y,
             int width = PictureSize, int height = PictureSize, const FitZoom& zoom = FitZoom{});

  PixelPoint Map(const PlotPoint& point) const;
  // The length in pixels of a plotter unit.
  double PixelsPerUnit() const { return scale_ / 2; }

  // The plotter point that maps to the pixel position (x, y) before the
  // rounding: the inverse of Map, for positions between pixels too.
  PlotPoint PlotPointAt(double x, double y) const;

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
