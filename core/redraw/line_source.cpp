#include "line_source.h"

#include "move_texts.h"
#include "parallel_redraw.h"
#include "plot_line.h"

namespace plt {

LineSource::LineSource(const PlotFile& plot) : file_(plot.OpenForPass(IsMoveHead)) {}

void LineSource::ReadMoves(MoveSink& sink) {
  file_.ForEachLine([&](std::string_view line) {
    if (const auto move = ParsePlotLine(line)) sink.Move(*move);
  });
}

LineMeasure LineSource::Measure(const RedrawThreads& threads) { return MeasureLinesInParts(file_, threads); }

TPlotExtent LineSource::MeasureExtent(const RedrawThreads& threads) { return Measure(threads).extent; }

// The quick passes draw into a picture of the fixed view's size.
void LineSource::Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) {
  if (!picture.HasFixedViewSize()) return MoveSource::Draw(mapper, picture, edges, threads);
  DrawLinesInParts(file_, mapper, picture, edges, threads);
}

}  // namespace plt
