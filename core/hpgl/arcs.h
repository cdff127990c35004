// Arcs and circles as chords: the chord angle of the command (AA, AR, AT,
// RT, CI, WG, EW) or, in chord-tolerance mode (CT1), the angle whose chord
// strays from the arc by the given distance, clamped to kMinChordAngle to
// kMaxChordAngle (file_limits.h) as the reference says. A full circle thus
// has at most 720 chords whatever its radius.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "file_limits.h"
#include "move_sink.h"

namespace plt::hpgl {

inline constexpr double kDefaultChordAngle = 5;  // degrees

// The chord angle in degrees for `parameter` (the command's last parameter,
// or nothing), in angle mode or as a deviation distance in tolerance mode.
inline double ChordAngle(std::optional<double> parameter, bool tolerance_mode, double radius) {
  double angle = kDefaultChordAngle;
  if (parameter && tolerance_mode) {
    const double deviation = std::abs(*parameter);
    angle = deviation >= radius ? 180 : 2 * std::acos(1 - deviation / radius) * 180 / std::numbers::pi;
  } else if (parameter) {
    angle = std::abs(*parameter);
  }
  return std::clamp(std::isnan(angle) ? kDefaultChordAngle : angle, kMinChordAngle, kMaxChordAngle);
}

// An arc in user units: centre, radius, start and sweep in degrees
// (positive counter-clockwise, clamped to one turn).
struct Arc {
  PlotPoint centre;
  double radius = 0;
  double start = 0;
  double sweep = 0;

  // The point at `degrees`; exact at the quarter turns, so that a circle
  // closes on its start.
  PlotPoint At(double degrees) const {
    double turn = std::fmod(degrees, 360);
    if (turn < 0) turn += 360;
    double cosine, sine;
    if (turn == 0 || turn == 90 || turn == 180 || turn == 270) {
      const int quarter = static_cast<int>(turn) / 90;
      constexpr double kCosines[] = {1, 0, -1, 0};
      cosine = kCosines[quarter];
      sine = kCosines[(quarter + 3) % 4];
    } else {
      const double radians = turn * std::numbers::pi / 180;
      cosine = std::cos(radians);
      sine = std::sin(radians);
    }
    return {centre.X + radius * cosine, centre.Y + radius * sine};
  }
};

// How many chords of `chord_angle` the arc takes: at least one.
inline int ChordCount(const Arc& arc, double chord_angle) {
  const double sweep = std::min(std::abs(arc.sweep), 360.0);
  return std::max(1, static_cast<int>(std::ceil(sweep / chord_angle - 1e-9)));
}

// Hands `point` the ends of the arc's chords after its start, the last at
// the arc's end.
template <typename Point>
void ForEachChordEnd(const Arc& arc, double chord_angle, Point&& point) {
  const double sweep = std::clamp(arc.sweep, -360.0, 360.0);
  const int chords = ChordCount(arc, chord_angle);
  for (int i = 1; i <= chords; ++i) point(arc.At(arc.start + sweep * i / chords));
}

// The arc from `start` through `middle` to `end` (AT, RT); nothing when the
// three points lie on a line. When the end is the start, the circle whose
// diameter runs from the start to the middle.
std::optional<Arc> ArcThrough(PlotPoint start, PlotPoint middle, PlotPoint end);

}  // namespace plt::hpgl
