// plt-bench: generates plot files of 10^5, 10^6 and 5 * 10^6 moves and
// measures the redraw (on one thread and on one for each core), its first
// pass, the floor and a zoom step of the fitted view on each; and the
// redraw of the same moves written in the plotter language.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <vector>

#include "bench_plots.h"
#include "ratio_reporter.h"
#include "redraw_benchmarks.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::vector<std::int64_t> move_counts = {100'000, 1'000'000, 5'000'000};
  const plt::BenchPlots plots(move_counts);
  for (const plt::BenchPlot& plot : plots.plots()) {
    std::cout << "plot of " << plot.moves << " moves: " << plot.bytes << " bytes\n";
    plt::RegisterRedrawBenchmarks(plot);
  }
  plt::RatioReporter reporter(move_counts);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
