#include "fit_mapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "view_mapping.h"

namespace plt {
namespace {

constexpr double kFarPixel = 0x1p62;  // leaves room for the offsets in 64 bits

std::int64_t RoundPixel(double position) {
  return static_cast<std::int64_t>(std::clamp(std::nearbyint(position), -kFarPixel, kFarPixel));
}

// Pixels across the fitted drawing on an axis of `size` pixels.
double FitSpan(int size) { return size - 1 - 2 * kFitMargin; }

// Pixels per halved unit that bring `half_span` halved units to `span`
// pixels, finite even where that span is below the double range's reach;
// none when `half_span` is 0.
std::optional<double> FitScale(double half_span, double span) {
  if (half_span == 0) return std::nullopt;
  return std::min(span / half_span, DBL_MAX);
}

// The scale that fits both axes; a point takes the fixed view's scale.
double FitScale(const PlotPoint& half_span, double span_x, double span_y) {
  const std::optional<double> across = FitScale(half_span.X, span_x);
  const std::optional<double> up = FitScale(half_span.Y, span_y);
  if (across && up) return std::min(*across, *up);
  return across.value_or(up.value_or(2.0 / UnitsPerPixel));
}

}  // namespace

// Steps in and out by factors that are not each other's inverse to the bit
// come back to a scale a rounding or two from 1, which shows the whole
// drawing too.
FitZoom ZoomedAbout(const FitZoom& zoom, double factor, double x, double y) {
  const double scale = std::min(zoom.scale * factor, kMostZoom);
  if (scale < 1 + 0x1p-40) return FitZoom{};
  const double applied = scale / zoom.scale;
  return FitZoom{scale, x + (zoom.shift_x - x) * applied, y + (zoom.shift_y - y) * applied};
}

// The zoom is folded into the scale and the sides' positions; the default
// zoom leaves both as fitted, to the bit.
FitMapping::FitMapping(const std::optional<PlotBounds>& bounds, std::int32_t offset_x, std::int32_t offset_y, int width,
                       int height, const FitZoom& zoom)
    : offset_x_(offset_x), offset_y_(offset_y) {
  const PlotBounds fitted = BoundsOrPenStart(bounds);
  half_low_ = PlotPoint{fitted.low.X / 2, fitted.low.Y / 2};
  const PlotPoint half_span{fitted.high.X / 2 - half_low_.X, fitted.high.Y / 2 - half_low_.Y};
  const double span_x = FitSpan(width);
  const double span_y = FitSpan(height);
  const double scale = FitScale(half_span, span_x, span_y);
  const double first_x = kFitMargin + (span_x - half_span.X * scale) / 2;
  const double first_y = kFitMargin + span_y - (span_y - half_span.Y * scale) / 2;
  scale_ = std::min(scale * zoom.scale, DBL_MAX);
  first_x_ = first_x * zoom.scale + zoom.shift_x;
  first_y_ = first_y * zoom.scale + zoom.shift_y;
}

PixelPoint FitMapping::Map(const PlotPoint& point) const {
  const double across = (point.X / 2 - half_low_.X) * scale_;
  const double up = (point.Y / 2 - half_low_.Y) * scale_;
  return PixelPoint{RoundPixel(first_x_ + across) + offset_x_, RoundPixel(first_y_ - up) + offset_y_};
}

PlotPoint FitMapping::PlotPointAt(double x, double y) const {
  const double across = x - static_cast<double>(offset_x_) - first_x_;
  const double up = first_y_ - (y - static_cast<double>(offset_y_));
  return PlotPoint{2 * (half_low_.X + across / scale_), 2 * (half_low_.Y + up / scale_)};
}

}  // namespace plt
