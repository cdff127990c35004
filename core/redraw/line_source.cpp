/*
 * Hands the sink a move for each line that parses to one, in file order; lines that give no move
 * are skipped.
 */
#include "line_source.h"

#include <string_view>

#include "plot_line.h"

namespace plt {

void LineSource::ReadMoves(MoveSink& sink) {
  file_.ForEachLine([&](std::string_view line) {
    if (const auto move = ParsePlotLine(line)) sink.Move(*move);
  });
}

}  // namespace plt
