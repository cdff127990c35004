#include "plot_passes.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "drawn_bounds.h"
#include "hpgl_reader.h"
#include "kept_start_source.h"
#include "line_error.h"
#include "line_passes.h"
#include "line_source.h"
#include "move_passes.h"
#include "move_texts.h"
#include "parallel_redraw.h"
#include "plot_error.h"
#include "push_reader_source.h"
#include "reader_choice.h"

namespace plt {
namespace {

using HpglSource = PushReaderSource<HpglReader>;

// A reader of `bytes` for one pass, which hands on the move lines.
std::unique_ptr<TextFile> ReaderOf(std::shared_ptr<const ByteSource> bytes) {
  return std::make_unique<TextFile>(std::move(bytes), IsMoveHead);
}

// The bytes of the first pass. Where the file chooses its reader, the start
// that the line reader reads is kept for the plotter language's pass after
// it.
std::shared_ptr<const ByteSource> FirstPassBytes(const PlotToRead& plot) {
  std::shared_ptr<const ByteSource> bytes = plot.access.Open(plot.path);
  if (plot.reader != PlotReader::kAuto) return bytes;
  return std::make_shared<KeptStartSource>(std::move(bytes));
}

std::unique_ptr<MoveSource> OpenSource(TextFile& file, PlotReader reader, int page) {
  if (reader == PlotReader::kHpgl) return std::make_unique<HpglSource>(file, page);
  return std::make_unique<LineSource>(file);
}

LineMeasure MeasureLineFile(TextFile& file, FirstPassMeasure measure, const RedrawThreads& threads) {
  return MeasureLinesInParts(file, measure == FirstPassMeasure::kDrawn, threads);
}

FirstPass FirstPassOf(const LineMeasure& lines) { return FirstPass{PlotReader::kLines, lines.extent, lines.drawn, 1}; }

FirstPass MeasureHpglFile(const TextFile& file, FirstPassMeasure measure, int page) {
  HpglSource source(file, page);
  FirstPass first;
  first.reader = PlotReader::kHpgl;
  if (measure == FirstPassMeasure::kExtent) {
    first.extent = MeasureMoves(source);
  } else {
    DrawnBounds drawn;
    source.ReadMoves(drawn);
    first.drawn = drawn.Bounds();
  }
  first.pages = source.Pages();
  return first;
}

// The line reader's first pass gives the verdict. Its error, where the line
// reader is chosen all the same, is the pass's.
FirstPass MeasureChoosing(TextFile& file, FirstPassMeasure measure, const RedrawThreads& threads, int page) {
  LineReaderVerdict verdict;
  LineMeasure lines;
  std::exception_ptr error;
  try {
    lines = MeasureLineFile(file, measure, threads);
    verdict.pen_down_move = lines.pen_down;
  } catch (const LineError& line_error) {
    error = std::current_exception();
    verdict.failed = true;
    verdict.failed_on_typo_in_move = IsMoveWithTypo(line_error.Line());
  } catch (...) {
    error = std::current_exception();
    verdict.failed = true;
  }
  if (ChooseReader(verdict) == PlotReader::kHpgl) return MeasureHpglFile(file, measure, page);
  if (error) std::rethrow_exception(error);
  return FirstPassOf(lines);
}

}  // namespace

SecondPass::SecondPass(const PlotToRead& plot, PlotReader reader)
    : file_(ReaderOf(plot.access.Open(plot.path))), reader_(reader), source_(OpenSource(*file_, reader, plot.page)) {}

// The quick passes draw into a picture of the fixed view's size.
void SecondPass::Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) {
  if (reader_ == PlotReader::kLines && picture.HasFixedViewSize()) {
    return DrawLinesInParts(*file_, mapper, picture, edges, threads);
  }
  DrawMoves(*source_, mapper, picture, edges);
}

void SecondPass::DrawFitted(const FitMapping& mapping, Canvas& picture, const RedrawThreads& threads) {
  if (reader_ == PlotReader::kLines) return DrawFittedLinesInParts(*file_, mapping, picture, threads);
  TEdgeFlags not_shown;
  DrawMoves(*source_, mapping, picture, not_shown);
}

void SecondPass::ReadMoves(MoveSink& sink) { source_->ReadMoves(sink); }

PlotPasses::PlotPasses(const PlotToRead& plot) : plot_(plot), file_(ReaderOf(FirstPassBytes(plot))) {}

FirstPass PlotPasses::Measure(FirstPassMeasure measure, const RedrawThreads& threads) {
  const FirstPass first = MeasureWithReader(measure, threads);
  // The first page is drawn, white, also of a file that draws nothing.
  if (plot_.page > std::max(first.pages, 1)) throw PageError(plot_.page, first.pages);
  return first;
}

FirstPass PlotPasses::MeasureWithReader(FirstPassMeasure measure, const RedrawThreads& threads) {
  const std::unique_ptr<TextFile> file = std::move(file_);
  switch (plot_.reader) {
    case PlotReader::kLines:
      return FirstPassOf(MeasureLineFile(*file, measure, threads));
    case PlotReader::kHpgl:
      return MeasureHpglFile(*file, measure, plot_.page);
    case PlotReader::kAuto:
      return MeasureChoosing(*file, measure, threads, plot_.page);
  }
  __builtin_unreachable();  // every reader has its case, as -Wswitch checks
}

}  // namespace plt
