// Measures what a drawing draws: the first of the two passes of a fitted
// view or a vector export.
#pragma once

#include <algorithm>
#include <optional>

#include "move_sink.h"
#include "plot_bounds.h"

namespace plt {

// Takes the moves and fills of one pass and widens the bounds by both ends
// of every pen-down line (a line starts at the previous move's point, or at
// kPenStart before the first move) and by every corner of every filled area.
// Pen-up moves only move the pen: a point the pen moves to and never draws
// from counts for nothing.
// Move and Add are inline, for the line reader's quick first pass, which
// calls Move for each of its moves.
class DrawnBounds final : public MoveSink {
 public:
  void Move(const TPlotCommand& move) override {
    const PlotPoint point{move.X, move.Y};
    if (!move.PenUp) {
      Add(pen_);
      Add(point);
    }
    pen_ = point;
  }
  void Fill(const FilledArea& area) override;

  // The bounds of all that the pass drew; nothing when it drew nothing.
  const std::optional<PlotBounds>& Bounds() const { return bounds_; }

 private:
  void Add(const PlotPoint& point) {
    if (!bounds_) {
      bounds_ = PlotBounds{point, point};
      return;
    }
    PlotBounds& bounds = *bounds_;
    bounds.low = PlotPoint{std::min(bounds.low.X, point.X), std::min(bounds.low.Y, point.Y)};
    bounds.high = PlotPoint{std::max(bounds.high.X, point.X), std::max(bounds.high.Y, point.Y)};
  }

  PlotPoint pen_ = kPenStart;
  std::optional<PlotBounds> bounds_;
};

}  // namespace plt
