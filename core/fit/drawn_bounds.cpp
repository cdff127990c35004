#include "drawn_bounds.h"

#include <algorithm>

namespace plt {

void DrawnBounds::Move(const TPlotCommand& move) {
  const PlotPoint point{move.X, move.Y};
  if (!move.PenUp) {
    Add(pen_);
    Add(point);
  }
  pen_ = point;
}

void DrawnBounds::Fill(const FilledArea& area) {
  for (const PlotPoint& corner : area.corners) Add(corner);
}

void DrawnBounds::Add(const PlotPoint& point) {
  if (!bounds_) {
    bounds_ = PlotBounds{point, point};
    return;
  }
  PlotBounds& bounds = *bounds_;
  bounds.low = PlotPoint{std::min(bounds.low.X, point.X), std::min(bounds.low.Y, point.Y)};
  bounds.high = PlotPoint{std::max(bounds.high.X, point.X), std::max(bounds.high.Y, point.Y)};
}

}  // namespace plt
