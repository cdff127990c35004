// What writes a drawing as a vector file: it is given what the drawing
// draws first, for the document's frame, then every move, filled area and
// pen of one pass in file order, then the end.
#pragma once

#include <optional>

#include "move_sink.h"
#include "plot_bounds.h"

namespace plt {

class VectorWriter : public MoveSink {
 public:
  // Before the first move: what the moves to come draw (DrawnBounds), none
  // when they draw nothing.
  virtual void Begin(const std::optional<PlotBounds>& drawn) = 0;
  // After the last move.
  virtual void Finish() = 0;
};

}  // namespace plt
