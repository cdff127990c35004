// Measures what a drawing draws: the first of the two passes of a fitted
// view or a vector export.
#pragma once

#include <optional>

#include "move_sink.h"
#include "plot_bounds.h"

namespace plt {

// Takes the moves and fills of one pass and widens the bounds by both ends
// of every pen-down line (a line starts at the previous move's point, or at
// kPenStart before the first move) and by every corner of every filled area.
// Pen-up moves only move the pen: a point the pen moves to and never draws
// from counts for nothing.
class DrawnBounds final : public MoveSink {
 public:
  void Move(const TPlotCommand& move) override;
  void Fill(const FilledArea& area) override;

  // The bounds of all that the pass drew; nothing when it drew nothing.
  const std::optional<PlotBounds>& Bounds() const { return bounds_; }

 private:
  void Add(const PlotPoint& point);

  PlotPoint pen_ = kPenStart;
  std::optional<PlotBounds> bounds_;
};

}  // namespace plt
