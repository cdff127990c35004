// The one face of every reader of plot files, for the passes of a render
// (plot_passes.h): each pass opens the file's bytes afresh and hands them to
// the reader, which measures them in the first pass and draws them, or hands
// their moves to a vector writer, in the second. The reader is made and
// chosen once (measured_reader.h) and kept from the first pass to the
// second, so that what the first found (the pages) is known in the second.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "byte_source.h"
#include "canvas.h"
#include "fit_mapping.h"
#include "move_sink.h"
#include "plot_bounds.h"
#include "plot_types.h"
#include "view_mapping.h"

namespace plt {

// What a first pass measures: the extent, which the fixed view maps by, or
// what is drawn (DrawnBounds), which the fitted view and a vector file fit.
enum class FirstPassMeasure { kExtent, kDrawn };

// What a first pass found.
struct PlotMeasure {
  TPlotExtent extent;               // with FirstPassMeasure::kExtent
  std::optional<PlotBounds> drawn;  // with FirstPassMeasure::kDrawn; none when nothing is drawn
};

class PlotFileReader {
 public:
  virtual ~PlotFileReader() = default;

  // The first pass over `bytes`. Raises the reader's errors.
  virtual PlotMeasure Measure(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure) = 0;

  // The second pass of the fixed view: maps by `mapper`, edge-tests and
  // draws everything into `picture` from its pen position, and writes the
  // sides reached to `edges`, also where an error ends the pass.
  virtual void Draw(const std::shared_ptr<const ByteSource>& bytes, const PointMapper& mapper, Canvas& picture,
                    TEdgeFlags& edges) = 0;
  // The second pass of the fitted view: maps by `mapping` and draws
  // everything into `picture` from its pen position; no side is tested.
  virtual void DrawFitted(const std::shared_ptr<const ByteSource>& bytes, const FitMapping& mapping,
                          Canvas& picture) = 0;
  // The second pass for a vector file: hands every move and filled area to
  // `sink`, in file order.
  virtual void ReadMoves(const std::shared_ptr<const ByteSource>& bytes, MoveSink& sink) = 0;

  // After the first pass: the pages of the file that draw something; a
  // file of the line format has one.
  virtual int Pages() const = 0;
  // After the second pass: the budget of the moves the reader generates
  // beyond those the file writes (core/base/file_limits.h) when the file
  // asked for more, so that the pass drew some of them simplified; nothing
  // when it drew every one, and for a reader that generates none.
  virtual std::optional<std::uint64_t> ExceededBudget() const = 0;
};

}  // namespace plt
