#include "hatching.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "file_limits.h"
#include "polygon_buffer.h"

namespace plt::hpgl {
namespace {

double Dot(PlotPoint a, PlotPoint b) { return a.X * b.X + a.Y * b.Y; }

// The direction of the hatch lines at `degrees`.
PlotPoint Direction(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

PlotPoint Normal(PlotPoint direction) { return {-direction.Y, direction.X}; }

double CrossingCount(const FilledArea& area, PlotPoint normal, double spacing) {
  double count = 0;
  ForEachEdge(area, [&](PlotPoint a, PlotPoint b) {
    count += std::abs(std::floor(Dot(b, normal) / spacing) - std::floor(Dot(a, normal) / spacing));
  });
  return count;
}

}  // namespace

double Hatching::MostMoves(const FilledArea& area, double spacing, double degrees) {
  const double count = CrossingCount(area, Normal(Direction(degrees)), spacing);
  if (!std::isfinite(count)) return 0;  // nothing is hatched
  const double crossings = std::min(count, static_cast<double>(kMaxHatchCrossings));
  return area.rule == FillRule::kNonZero ? 2 * crossings : crossings;
}

void Hatching::Hatch(const FilledArea& area, double spacing, double degrees,
                     const std::function<void(PlotPoint, PlotPoint)>& line) {
  const PlotPoint direction = Direction(degrees);
  const PlotPoint normal = Normal(direction);
  const double count = CrossingCount(area, normal, spacing);
  if (!std::isfinite(count)) return;
  if (count > kMaxHatchCrossings) spacing *= count / kMaxHatchCrossings * 1.01;

  crossings_.clear();
  ForEachEdge(area, [&](PlotPoint a, PlotPoint b) {
    const double sa = Dot(a, normal) / spacing, sb = Dot(b, normal) / spacing;
    const double ta = Dot(a, direction), tb = Dot(b, direction);
    // The lines k with sa < k <= sb (or sb < k <= sa) cross this edge.
    const int winding = sb > sa ? 1 : -1;
    const double low = std::min(sa, sb), high = std::max(sa, sb);
    for (double k = std::floor(low) + 1; k <= high && crossings_.size() < kMaxHatchCrossings; ++k) {
      crossings_.push_back({k, ta + (tb - ta) * (k - sa) / (sb - sa), winding});
    }
  });
  std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& x, const Crossing& y) {
    return x.line != y.line ? x.line < y.line : x.along < y.along;
  });
  int inside = 0;
  for (std::size_t i = 0; i + 1 < crossings_.size(); ++i) {
    const Crossing& here = crossings_[i];
    inside = area.rule == FillRule::kEvenOdd ? inside ^ 1 : inside + here.winding;
    if (crossings_[i + 1].line != here.line) {
      inside = 0;
      continue;
    }
    if (inside == 0 || crossings_[i + 1].along == here.along) continue;
    const double offset = here.line * spacing;
    const PlotPoint base{normal.X * offset, normal.Y * offset};
    line({base.X + direction.X * here.along, base.Y + direction.Y * here.along},
         {base.X + direction.X * crossings_[i + 1].along, base.Y + direction.Y * crossings_[i + 1].along});
  }
}

}  // namespace plt::hpgl
