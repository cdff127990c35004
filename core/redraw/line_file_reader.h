// The line reader: a plot file of "PU"/"PD" lines, read by its quick passes
// (line_passes.h) on the threads given, cut into parts (parallel_redraw.h),
// or as a move source (LineSource) where a pass needs its moves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "plot_file_reader.h"
#include "redraw_threads.h"

namespace plt {

class LineFileReader final : public PlotFileReader {
 public:
  explicit LineFileReader(const RedrawThreads& threads) : threads_(threads) {}

  // Raises LineError on a line that the parser refuses.
  PlotMeasure Measure(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure) override;
  // By the quick passes into a picture of the fixed view's size, by the
  // generic ones into any other.
  void Draw(const std::shared_ptr<const ByteSource>& bytes, const PointMapper& mapper, Canvas& picture,
            TEdgeFlags& edges) override;
  void DrawFitted(const std::shared_ptr<const ByteSource>& bytes, const FitMapping& mapping, Canvas& picture) override;
  void ReadMoves(const std::shared_ptr<const ByteSource>& bytes, MoveSink& sink) override;

  int Pages() const override { return 1; }
  std::optional<std::uint64_t> ExceededBudget() const override { return std::nullopt; }

  // After a first pass that ended without an error: whether it read a
  // pen-down move.
  bool ReadPenDown() const { return pen_down_; }

 private:
  const RedrawThreads threads_;
  bool pen_down_ = false;
};

}  // namespace plt
