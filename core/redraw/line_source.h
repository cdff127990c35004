// The line reader as a move source: a plot file of "PU"/"PD" lines. Its
// passes are the quick ones of line_passes.h, on the threads given
// (parallel_redraw.h), the drawing one into a picture of the fixed view's
// size; ReadMoves parses each line by the rule.
#pragma once

#include "line_passes.h"
#include "move_source.h"
#include "plot_file.h"
#include "text_file.h"

namespace plt {

class LineSource final : public MoveSource {
 public:
  // Opens the file for the pass, with the errors of the open.
  explicit LineSource(const PlotFile& plot);

  void ReadMoves(MoveSink& sink) override;
  // The first pass, which also tells whether a pen-down move was read.
  LineMeasure Measure(const RedrawThreads& threads);
  TPlotExtent MeasureExtent(const RedrawThreads& threads) override;
  void Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) override;

 private:
  TextFile file_;
};

}  // namespace plt
