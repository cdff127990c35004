/*
 * Makes each pass over a plotter-language file with a fresh HpglSource for one page, so that no
 * reading state passes from one pass to the next. Only results stay in the reader: the page count
 * of the measuring pass and the budget exceeded in the last drawing or reading pass.
 */
#include "hpgl_file_reader.h"

#include "drawn_bounds.h"
#include "hpgl_source.h"
#include "move_passes.h"

namespace plt {
namespace {

// Draws page `page` of `bytes` under `mapping`; the budget exceeded.
template <PlotMapping Mapping>
std::optional<std::uint64_t> DrawPage(const ByteSource& bytes, int page, const Mapping& mapping, Canvas& picture,
                                      TEdgeFlags& edges) {
  HpglSource source(bytes, page);
  DrawMoves(source, mapping, picture, edges);
  return source.ExceededBudget();
}

}  // namespace

PlotMeasure HpglFileReader::Measure(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure) {
  HpglSource source(*bytes, page_);
  PlotMeasure found;
  if (measure == FirstPassMeasure::kExtent) {
    found.extent = MeasureMoves(source);
  } else {
    DrawnBounds drawn;
    source.ReadMoves(drawn);
    found.drawn = drawn.Bounds();
  }
  // Taken after the moves are read, since the source sets its page count at the end of a read and
  // says 1 until then.
  pages_ = source.Pages();
  return found;
}

void HpglFileReader::Draw(const std::shared_ptr<const ByteSource>& bytes, const PointMapper& mapper, Canvas& picture,
                          TEdgeFlags& edges) {
  exceeded_budget_ = DrawPage(*bytes, page_, mapper, picture, edges);
}

void HpglFileReader::DrawFitted(const std::shared_ptr<const ByteSource>& bytes, const FitMapping& mapping,
                                Canvas& picture) {
  // The call needs flags to write to, but a fitted drawing reports no edges.
  TEdgeFlags not_shown;
  exceeded_budget_ = DrawPage(*bytes, page_, mapping, picture, not_shown);
}

void HpglFileReader::ReadMoves(const std::shared_ptr<const ByteSource>& bytes, MoveSink& sink) {
  HpglSource source(*bytes, page_);
  source.ReadMoves(sink);
  exceeded_budget_ = source.ExceededBudget();
}

}  // namespace plt
