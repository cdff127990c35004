#include "ratio_reporter.h"

#include <unistd.h>

#include <iomanip>
#include <ostream>
#include <utility>

#include "parallel_redraw.h"
#include "redraw_benchmarks.h"

namespace plt {

RatioReporter::RatioReporter(std::vector<std::int64_t> move_counts)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
      move_counts_(std::move(move_counts)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions, the median follows the single runs and replaces them.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
    const auto iterations = static_cast<double>(run.iterations);
    seconds_[run.run_name.function_name] =
        Seconds{run.cpu_accumulated_time / iterations, run.real_accumulated_time / iterations};
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  for (std::int64_t moves : move_counts_) {
    const auto redraw = seconds_.find(BenchmarkName(kRedrawBenchmark, moves));
    const auto floor = seconds_.find(BenchmarkName(kFloorBenchmark, moves));
    if (redraw == seconds_.end() || floor == seconds_.end()) continue;
    out << std::fixed << std::setprecision(2) << "redraw / floor, " << moves
        << " moves: " << redraw->second.cpu / floor->second.cpu << std::setprecision(1)
        << " (redraw " << redraw->second.cpu * 1e3 << " ms, floor " << floor->second.cpu * 1e3
        << " ms, CPU time)\n";
  }
  for (std::int64_t moves : move_counts_) {
    const auto redraw = seconds_.find(BenchmarkName(kRedrawBenchmark, moves));
    const auto parallel = seconds_.find(BenchmarkName(kParallelRedrawBenchmark, moves));
    if (redraw == seconds_.end() || parallel == seconds_.end()) continue;
    out << std::fixed << std::setprecision(2) << "parallel redraw / redraw, " << moves
        << " moves: " << parallel->second.real / redraw->second.real << std::setprecision(1)
        << " (" << MachineThreads() << " threads: " << parallel->second.real * 1e3
        << " ms, one thread: " << redraw->second.real * 1e3 << " ms, wall-clock time)\n";
  }
}

}  // namespace plt
