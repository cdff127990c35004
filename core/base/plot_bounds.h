// What a drawing covers, in plotter units, and where its pen stands before
// the first move.
#pragma once

#include <optional>

#include "move_sink.h"

namespace plt {

// The pen's place before the first move of a pass: the plotter's origin,
// where a plotter's pen stands when a plot begins. A pen-down move that no
// move precedes draws a line from here, so the line counts as drawn.
inline constexpr PlotPoint kPenStart{0, 0};

// The least and the largest X and Y of the points a drawing draws; low is
// never above high on either axis. Finite as the moves are.
struct PlotBounds {
  PlotPoint low;
  PlotPoint high;
  friend bool operator==(const PlotBounds&, const PlotBounds&) = default;
};

// The bounds of what was drawn, or where the pen stands when nothing was: a
// picture of no drawing is framed around the pen's start.
inline PlotBounds BoundsOrPenStart(const std::optional<PlotBounds>& drawn) {
  return drawn.value_or(PlotBounds{kPenStart, kPenStart});
}

}  // namespace plt
