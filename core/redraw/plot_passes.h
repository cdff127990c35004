// The two passes of every read of a plot file, in their order: the first
// opens the file, chooses the reader where the file chooses it
// (reader_choice.h) and measures the file in one read; the second opens it
// again and reads it with the reader chosen. The line reader's passes take
// its quick ways (line_passes.h) on the threads given, in the fixed view and
// in the fitted one; the plotter language is read on one thread: its moves
// depend on every command before them, so its file cannot be cut into parts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "canvas.h"
#include "fit_mapping.h"
#include "move_sink.h"
#include "move_source.h"
#include "plot_access.h"
#include "plot_bounds.h"
#include "plot_reader.h"
#include "plot_types.h"
#include "redraw_threads.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {

// What a first pass measures: the extent, which the fixed view maps by, or
// what is drawn (DrawnBounds), which the fitted view and a vector drawing
// fit.
enum class FirstPassMeasure { kExtent, kDrawn };

// What a first pass found.
struct FirstPass {
  PlotReader reader = PlotReader::kLines;  // the reader of the second pass: kLines or kHpgl
  TPlotExtent extent;                      // with FirstPassMeasure::kExtent
  std::optional<PlotBounds> drawn;         // with FirstPassMeasure::kDrawn; none when nothing is drawn
  int pages = 1;                           // the pages that draw something; one for the line format
};

// The plot file to read, the reader that reads it and the page to draw, 1
// for the first.
struct PlotToRead {
  const std::string& path;
  const PlotAccess& access;
  PlotReader reader = PlotReader::kAuto;
  int page = 1;
};

// The second pass, opened by PlotPasses::OpenSecond.
class SecondPass {
 public:
  // Opens `plot` for the second pass of `reader`, kLines or kHpgl. Raises
  // the errors of the open.
  SecondPass(const PlotToRead& plot, PlotReader reader);

  // Maps by `mapper` (the fixed view), edge-tests and draws everything into
  // `picture` from its pen position, and writes the sides reached to
  // `edges`, also where an error ends the pass.
  void Draw(const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads);
  // Maps by `mapping` (the fitted view) and draws everything into `picture`
  // from its pen position; no side is tested.
  void DrawFitted(const FitMapping& mapping, Canvas& picture, const RedrawThreads& threads);
  // Hands every move and filled area to `sink`, in file order.
  void ReadMoves(MoveSink& sink);

  // After the pass: MoveSource::ExceededBudget.
  std::optional<std::uint64_t> ExceededBudget() const { return source_->ExceededBudget(); }

 private:
  std::unique_ptr<TextFile> file_;
  PlotReader reader_;
  std::unique_ptr<MoveSource> source_;  // of *file_, for the generic passes
};

class PlotPasses {
 public:
  // Opens `plot` for the first pass. Raises the errors of the open.
  explicit PlotPasses(const PlotToRead& plot);

  // The first pass, once; the file is closed after it. Raises its errors;
  // where the file chooses its reader, the line reader's error where the
  // line reader is chosen for a file it fails on; PageError when the page
  // to draw lies past the file's last.
  FirstPass Measure(FirstPassMeasure measure, const RedrawThreads& threads);

  // Opens the file again for the second pass, with the reader that `first`
  // chose. Raises the errors of the open.
  SecondPass OpenSecond(const FirstPass& first) const { return SecondPass(plot_, first.reader); }

 private:
  FirstPass MeasureWithReader(FirstPassMeasure measure, const RedrawThreads& threads);

  PlotToRead plot_;
  std::unique_ptr<TextFile> file_;  // of the first pass, until it has run
};

}  // namespace plt
