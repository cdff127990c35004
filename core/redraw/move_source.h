// A plot file opened for one pass of a redraw, read by the reader of its
// kind. A source hands what it reads to a MoveSink; the passes of
// move_passes.h turn that into an extent or a drawing for any source.
#pragma once

#include <cstdint>
#include <optional>

#include "move_sink.h"

namespace plt {

class MoveSource {
 public:
  virtual ~MoveSource() = default;

  // Reads the file to its end, handing each move and filled area to `sink`
  // in file order. Raises the reader's errors where they come.
  virtual void ReadMoves(MoveSink& sink) = 0;

  // Whether the reader's pen leaves a dot where a pen-down move stays on
  // its pixel (DrawingSink): the plotter language's does, the line format's
  // draws nothing there.
  virtual bool LeavesDots() const { return false; }

  // After a pass: the budget of the moves the reader generates beyond those
  // the file writes (core/base/file_limits.h) when the file asked for more, so
  // that the pass drew some of them simplified; nothing when it drew every
  // one, and for a reader that generates none.
  virtual std::optional<std::uint64_t> ExceededBudget() const { return std::nullopt; }

  // After a pass: the pages of the file that draw something; a file of the
  // line format has one.
  virtual int Pages() const { return 1; }
};

}  // namespace plt
