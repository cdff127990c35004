#include "bezier.h"

#include <algorithm>
#include <cmath>

namespace plt::hpgl {
namespace {

// The length of a - 2 b + c, a second difference of the control points.
double SecondDifference(PlotPoint a, PlotPoint b, PlotPoint c) {
  return std::hypot(a.X - 2 * b.X + c.X, a.Y - 2 * b.Y + c.Y);
}

}  // namespace

PlotPoint Bezier::At(double t) const {
  const double s = 1 - t;
  const double w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
  return {w0 * start.X + w1 * controls[0].X + w2 * controls[1].X + w3 * controls[2].X,
          w0 * start.Y + w1 * controls[0].Y + w2 * controls[1].Y + w3 * controls[2].Y};
}

// n chords of equal parameter stray at most 3/4 M / n^2 from a cubic whose
// largest second difference is M.
int Bezier::Chords() const {
  const double most = std::max(SecondDifference(start, controls[0], controls[1]),
                               SecondDifference(controls[0], controls[1], controls[2]));
  const double chords = std::ceil(std::sqrt(0.75 * most / kBezierTolerance));
  return std::isnan(chords) ? kMaxBezierChords : static_cast<int>(std::clamp(chords, 1.0, double{kMaxBezierChords}));
}

}  // namespace plt::hpgl
