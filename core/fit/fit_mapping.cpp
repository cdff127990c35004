#include "fit_mapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "picture_geometry.h"
#include "view_mapping.h"

namespace plt {
namespace {

constexpr double kFitFirstPixel = kFitMargin;
constexpr double kFitLastPixel = PictureSize - 1 - kFitMargin;
constexpr double kFitSpan = kFitLastPixel - kFitFirstPixel;  // pixels across the long side
constexpr double kFarPixel = 0x1p62;                         // leaves room for the offsets in 64 bits

std::int64_t RoundPixel(double position) {
  return static_cast<std::int64_t>(std::clamp(std::nearbyint(position), -kFarPixel, kFarPixel));
}

// Pixels per halved unit that bring `half_span` halved units to kFitSpan,
// finite even where that span is below the double range's reach.
double FitScale(double half_span) {
  if (half_span == 0) return 2.0 / UnitsPerPixel;
  return std::min(kFitSpan / half_span, DBL_MAX);
}

}  // namespace

FitMapping::FitMapping(const std::optional<PlotBounds>& bounds, std::int32_t offset_x, std::int32_t offset_y)
    : offset_x_(offset_x), offset_y_(offset_y) {
  const PlotBounds fitted = BoundsOrPenStart(bounds);
  half_low_ = PlotPoint{fitted.low.X / 2, fitted.low.Y / 2};
  const PlotPoint half_span{fitted.high.X / 2 - half_low_.X, fitted.high.Y / 2 - half_low_.Y};
  scale_ = FitScale(std::max(half_span.X, half_span.Y));
  first_x_ = kFitFirstPixel + (kFitSpan - half_span.X * scale_) / 2;
  first_y_ = kFitLastPixel - (kFitSpan - half_span.Y * scale_) / 2;
}

PixelPoint FitMapping::Map(const PlotPoint& point) const {
  const double across = (point.X / 2 - half_low_.X) * scale_;
  const double up = (point.Y / 2 - half_low_.Y) * scale_;
  return PixelPoint{RoundPixel(first_x_ + across) + offset_x_, RoundPixel(first_y_ - up) + offset_y_};
}

}  // namespace plt
