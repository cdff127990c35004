#include "line_source.h"

#include "move_texts.h"
#include "parallel_redraw.h"
#include "plot_line.h"

namespace plt {

LineSource::LineSource(const std::string& path, char decimal_separator)
    : file_(path, IsMoveHead), decimal_separator_(decimal_separator) {}

void LineSource::ReadMoves(MoveSink& sink) {
  file_.ForEachLine([&](std::string_view line) {
    if (const auto move = ParsePlotLine(line, decimal_separator_)) sink.Move(*move);
  });
}

TPlotExtent LineSource::MeasureExtent(const RedrawThreads& threads) {
  return MeasureLinesInParts(file_, decimal_separator_, threads);
}

void LineSource::Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) {
  DrawLinesInParts(file_, mapper, decimal_separator_, picture, edges, threads);
}

}  // namespace plt
