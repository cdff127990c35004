/*
 * Both passes hand the source itself to the generic ones and leave the thread settings unused.
 */
#include "move_source.h"

#include "move_passes.h"

namespace plt {

TPlotExtent MoveSource::MeasureExtent(const RedrawThreads&) { return MeasureMoves(*this); }

void MoveSource::Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads&) {
  DrawMoves(*this, mapper, picture, edges);
}

}  // namespace plt
