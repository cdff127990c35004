#include "arcs.h"

namespace plt::hpgl {
namespace {

double DegreesOf(PlotPoint from, PlotPoint to) {
  return std::atan2(to.Y - from.Y, to.X - from.X) * 180 / std::numbers::pi;
}

// The counter-clockwise angle from `from` to `to`, 0..360.
double CounterClockwise(double from, double to) {
  const double turn = std::fmod(to - from, 360);
  return turn < 0 ? turn + 360 : turn;
}

}  // namespace

std::optional<Arc> ArcThrough(PlotPoint start, PlotPoint middle, PlotPoint end) {
  if (start == end) {
    // A circle whose diameter runs from the start to the middle point.
    if (start == middle) return std::nullopt;
    const PlotPoint centre{(start.X + middle.X) / 2, (start.Y + middle.Y) / 2};
    return Arc{centre, std::hypot(start.X - centre.X, start.Y - centre.Y), DegreesOf(centre, start), 360};
  }
  // The centre lies on both perpendicular bisectors.
  const double bx = middle.X - start.X, by = middle.Y - start.Y;
  const double cx = end.X - start.X, cy = end.Y - start.Y;
  const double determinant = 2 * (bx * cy - by * cx);
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const PlotPoint centre{start.X + (cy * b2 - by * c2) / determinant, start.Y + (bx * c2 - cx * b2) / determinant};
  if (!std::isfinite(centre.X) || !std::isfinite(centre.Y)) return std::nullopt;
  Arc arc{centre, std::hypot(start.X - centre.X, start.Y - centre.Y), DegreesOf(centre, start), 0};
  const double to_middle = CounterClockwise(arc.start, DegreesOf(centre, middle));
  const double to_end = CounterClockwise(arc.start, DegreesOf(centre, end));
  // Counter-clockwise when the middle comes before the end that way round.
  arc.sweep = to_middle <= to_end ? to_end : to_end - 360;
  return arc;
}

}  // namespace plt::hpgl
