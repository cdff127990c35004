/*
 * Sends the passes over a file of move lines to the functions that work in parts on the given
 * threads, or to a LineSource where the moves are handed on one by one. Each pass builds its own
 * TextFile over the shared bytes, so no reading position is carried over.
 */
#include "line_file_reader.h"

#include "line_source.h"
#include "move_passes.h"
#include "move_texts.h"
#include "parallel_redraw.h"
#include "text_file.h"

namespace plt {
namespace {

// The move lines of `bytes`.
TextFile LinesOf(const std::shared_ptr<const ByteSource>& bytes) { return TextFile(bytes, IsMoveHead); }

}  // namespace

PlotMeasure LineFileReader::Measure(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure) {
  TextFile file = LinesOf(bytes);
  const LineMeasure lines = MeasureLinesInParts(file, measure == FirstPassMeasure::kDrawn, threads_);
  // Set only when the pass has returned; an error leaves the value from before.
  pen_down_ = lines.pen_down;
  return PlotMeasure{lines.extent, lines.drawn};
}

void LineFileReader::Draw(const std::shared_ptr<const ByteSource>& bytes, const PointMapper& mapper, Canvas& picture,
                          TEdgeFlags& edges) {
  TextFile file = LinesOf(bytes);
  // Returns with the drawing done, so that the generic pass below does not paint the same moves a
  // second time.
  if (picture.HasFixedViewSize()) return DrawLinesInParts(file, mapper, picture, edges, threads_);
  LineSource source(file);
  DrawMoves(source, mapper, picture, edges);
}

void LineFileReader::DrawFitted(const std::shared_ptr<const ByteSource>& bytes, const FitMapping& mapping,
                                Canvas& picture) {
  TextFile file = LinesOf(bytes);
  DrawFittedLinesInParts(file, mapping, picture, threads_);
}

void LineFileReader::ReadMoves(const std::shared_ptr<const ByteSource>& bytes, MoveSink& sink) {
  TextFile file = LinesOf(bytes);
  LineSource(file).ReadMoves(sink);
}

}  // namespace plt
