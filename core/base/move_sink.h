// What a reader of plot files hands to a pass over the file: its moves in
// file order, and the areas it fills. The line reader gives moves only; the
// reader of the plotter language gives arcs, labels and hatching as moves
// too, and solid fills as filled areas.
#pragma once

#include <cstdint>
#include <span>

#include "plot_types.h"

namespace plt {

// Which points of a filled area lie inside it: those that an odd number of
// the area's edges surround, or those around which the edges wind a
// non-zero number of times.
enum class FillRule { kEvenOdd, kNonZero };

// A point in plotter units.
struct PlotPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// An area filled black: closed rings of corners, one after another, each
// ring closing back to its own first corner. A pass treats every corner as
// a drawn point: it widens the extent and reaches sides as a pen-down move
// does. Filling moves no pen.
struct FilledArea {
  std::span<const PlotPoint> corners;
  std::span<const std::uint32_t> ring_sizes;  // corners of each ring, in order; they add up to corners.size()
  FillRule rule = FillRule::kEvenOdd;
};

// Takes what a reader finds in one pass over a plot file.
class MoveSink {
 public:
  virtual void Move(const TPlotCommand& move) = 0;
  virtual void Fill(const FilledArea& area) = 0;

 protected:
  ~MoveSink() = default;
};

}  // namespace plt
