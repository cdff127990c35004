// Cubic Bézier curves (BZ, BR) as chords: as many, evenly spaced in the
// curve's parameter, as keep every chord within kBezierTolerance of the
// curve (Wang's bound), and at most kMaxBezierChords (file_limits.h)
// whatever the control points.
#pragma once

#include <array>

#include "file_limits.h"
#include "move_sink.h"

namespace plt::hpgl {

inline constexpr double kBezierTolerance = 0.5;  // page units, a fiftieth of a pixel at 24 units a pixel

// The curve from `start` through the control points `controls[0]` and
// `controls[1]` to `controls[2]`, in page units.
struct Bezier {
  PlotPoint start;
  std::array<PlotPoint, 3> controls;

  PlotPoint At(double t) const;
  int Chords() const;
};

// Hands `point` the ends of the curve's `chords` chords (Chords(), or fewer
// to draw it simplified) after its start, the last exactly the curve's end.
template <typename Point>
void ForEachChordEnd(const Bezier& curve, int chords, Point&& point) {
  for (int i = 1; i < chords; ++i) point(curve.At(static_cast<double>(i) / chords));
  point(curve.controls[2]);
}

}  // namespace plt::hpgl
