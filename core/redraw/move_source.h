// A plot file opened for one pass of a redraw, read by the reader of its
// kind. A source hands what it reads to a MoveSink; the passes of
// move_passes.h turn that into an extent or a drawing for any source. A
// source may run a pass its own quicker way, which must give the extent, the
// picture, the sides and the error of the generic pass.
#pragma once

#include <cstdint>
#include <optional>

#include "canvas.h"
#include "move_sink.h"
#include "plot_types.h"
#include "redraw_threads.h"
#include "view_mapping.h"

namespace plt {

class MoveSource {
 public:
  virtual ~MoveSource() = default;

  // Reads the file to its end, handing each move and filled area to `sink`
  // in file order. Raises the reader's errors where they come.
  virtual void ReadMoves(MoveSink& sink) = 0;

  // The first pass: the extent of every move and corner. The generic pass
  // unless the source has a quicker way, which may use `threads`.
  virtual TPlotExtent MeasureExtent(const RedrawThreads& threads);

  // The second pass: maps, edge-tests and draws everything into `picture`
  // from its pen position, and writes the sides reached to `edges`, also
  // where an error ends the pass. The generic pass unless the source has a
  // quicker way, which may use `threads`.
  virtual void Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads);

  // Whether the reader's pen leaves a dot where a pen-down move stays on
  // its pixel (DrawingSink): the plotter language's does, the line format's
  // draws nothing there.
  virtual bool LeavesDots() const { return false; }

  // After a pass: the budget of the moves the reader generates beyond those
  // the file writes (core/hpgl/reader_limits.h) when the file asked for more, so
  // that the pass drew some of them simplified; nothing when it drew every
  // one, and for a reader that generates none.
  virtual std::optional<std::uint64_t> ExceededBudget() const { return std::nullopt; }
};

}  // namespace plt
