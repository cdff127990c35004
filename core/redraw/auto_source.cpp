/*
 * Lets the line reader try a plot file first and picks the reader for the passes after it from the
 * outcome. An error of that first pass is held until the choice is made, and is raised only if the
 * line reader is chosen. Each later pass opens a new source of the chosen reader over the one open
 * file.
 */
#include "auto_source.h"

#include <exception>
#include <optional>
#include <string>

#include "plot_line.h"
#include "reader_choice.h"

namespace plt {
namespace {

// The line on which the line reader fails on `file`, found by reading it
// again line by line; nothing when it fails on no line, such as on a read
// error.
std::optional<std::string> FailingLine(const TextFile& file) {
  TextFile again(file, ByteRange{0, UINT64_MAX});
  std::optional<std::string> failing;
  try {
    again.ForEachLine([&failing](std::string_view line) {
      try {
        ParsePlotLine(line);
      } catch (...) {
        // Copied, because the text must outlast the callback; the rethrow then ends the reading at
        // this first failing line.
        failing.emplace(line);
        throw;
      }
    });
  } catch (...) {
    return failing;
  }
  return std::nullopt;
}

}  // namespace

// plot_ holds the address of file_, and lines_ is built from plot_, so the members must stay
// declared in this order.
AutoSource::AutoSource(const PlotFile& plot)
    : file_(plot.OpenForPass(IsMoveHead)), plot_{plot.path, &file_}, lines_(plot_) {}

TPlotExtent AutoSource::MeasureExtent(const RedrawThreads& threads) {
  if (const std::optional<TPlotExtent> extent = Choose(threads)) return *extent;
  return OpenChosen().MeasureExtent(threads);
}

std::optional<TPlotExtent> AutoSource::Choose(const RedrawThreads& threads) {
  LineReaderVerdict verdict;
  LineMeasure measure;
  std::exception_ptr error;
  try {
    measure = lines_.Measure(threads);
    verdict.pen_down_move = measure.pen_down;
  } catch (...) {
    error = std::current_exception();
    verdict.failed = true;
    const std::optional<std::string> line = FailingLine(file_);
    verdict.failed_on_typo_in_move = line && IsMoveWithTypo(*line);
  }
  if (ChooseReader(verdict) == ReaderKind::kLines) {
    chosen_ = PlotReader::kLines;
    if (error) std::rethrow_exception(error);
    return measure.extent;
  }
  chosen_ = PlotReader::kHpgl;
  return std::nullopt;
}

void AutoSource::ReadMoves(MoveSink& sink) { OpenChosen().ReadMoves(sink); }

void AutoSource::Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads) {
  OpenChosen().Draw(mapper, picture, edges, threads);
}

std::optional<std::uint64_t> AutoSource::ExceededBudget() const {
  return chosen_source_ ? chosen_source_->ExceededBudget() : std::nullopt;
}

MoveSource& AutoSource::OpenChosen() {
  if (chosen_ == PlotReader::kAuto) Choose(RedrawThreads{});
  // Replacing the source destroys the one of the pass before, so a reference returned earlier must
  // not be used after this.
  chosen_source_ = OpenMoveSource(chosen_, plot_);
  return *chosen_source_;
}

}  // namespace plt
