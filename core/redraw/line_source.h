// The line reader as a move source: a plot file of "PU"/"PD" lines, each
// parsed by the rule. Its quick passes are those of line_passes.h and
// parallel_redraw.h.
#pragma once

#include "move_source.h"
#include "text_file.h"

namespace plt {

class LineSource final : public MoveSource {
 public:
  // Reads `file`, opened for the pass with the IsMoveHead filter.
  explicit LineSource(TextFile& file) : file_(file) {}

  void ReadMoves(MoveSink& sink) override;

 private:
  TextFile& file_;
};

}  // namespace plt
