// The plotter language's reader: on one thread, since its moves depend on
// every command before them, so that its file cannot be cut into parts; its
// passes are the generic ones (move_passes.h) over HpglSource.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "plot_file_reader.h"

namespace plt {

class HpglFileReader final : public PlotFileReader {
 public:
  // Reads page `page`, 1 for the first.
  explicit HpglFileReader(int page) : page_(page) {}

  PlotMeasure Measure(const std::shared_ptr<const ByteSource>& bytes, FirstPassMeasure measure) override;
  void Draw(const std::shared_ptr<const ByteSource>& bytes, const PointMapper& mapper, Canvas& picture,
            TEdgeFlags& edges) override;
  void DrawFitted(const std::shared_ptr<const ByteSource>& bytes, const FitMapping& mapping, Canvas& picture) override;
  void ReadMoves(const std::shared_ptr<const ByteSource>& bytes, MoveSink& sink) override;

  int Pages() const override { return pages_; }
  std::optional<std::uint64_t> ExceededBudget() const override { return exceeded_budget_; }

 private:
  int page_;
  int pages_ = 1;
  std::optional<std::uint64_t> exceeded_budget_;
};

}  // namespace plt
