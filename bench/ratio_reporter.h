// A console reporter that ends the run with the ratio of the redraw's CPU
// time to the floor's, of the wall-clock times of the redraw on several
// threads and on one, and of the CPU times of the plotter language's redraw
// and the line format's, for every plot size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plt {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<std::int64_t> move_counts);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<std::int64_t> move_counts_;
  struct Seconds {
    double cpu = 0;
    double real = 0;
  };
  // The seconds of the benchmarks `first` and `second` on a plot of `moves`
  // moves, when both ran.
  std::optional<std::pair<Seconds, Seconds>> Both(std::string_view first, std::string_view second,
                                                  std::int64_t moves) const;

  std::map<std::string, Seconds> seconds_;  // per iteration, by name
};

}  // namespace plt
