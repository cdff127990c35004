// The generated plot files a benchmark run measures, in a temporary folder
// that lives as long as this object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "plot_generator.h"

namespace plt {

struct BenchPlot {
  std::int64_t moves = 0;
  std::uintmax_t bytes = 0;  // the file's size
  std::filesystem::path path;
  MoveStyle style = MoveStyle::kLines;  // kPolylines: in the plotter language
};

class BenchPlots {
 public:
  // Generates one LF plot file of each style per entry of `move_counts`,
  // with seed 1: the same moves in the line format and in the plotter
  // language.
  explicit BenchPlots(const std::vector<std::int64_t>& move_counts);
  ~BenchPlots();
  BenchPlots(const BenchPlots&) = delete;
  BenchPlots& operator=(const BenchPlots&) = delete;

  const std::vector<BenchPlot>& plots() const { return plots_; }

 private:
  std::filesystem::path folder_;
  std::vector<BenchPlot> plots_;
};

}  // namespace plt
