#include "ratio_reporter.h"

#include <unistd.h>

#include <iomanip>
#include <ostream>
#include <utility>

#include "redraw_threads.h"
#include "redraw_benchmarks.h"

namespace plt {

RatioReporter::RatioReporter(std::vector<std::int64_t> move_counts)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), move_counts_(std::move(move_counts)) {}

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

std::optional<std::pair<RatioReporter::Seconds, RatioReporter::Seconds>> RatioReporter::Both(std::string_view first,
                                                                                             std::string_view second,
                                                                                             std::int64_t moves) const {
  const auto a = seconds_.find(BenchmarkName(first, moves));
  const auto b = seconds_.find(BenchmarkName(second, moves));
  if (a == seconds_.end() || b == seconds_.end()) return std::nullopt;
  return std::pair(a->second, b->second);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << std::fixed;
  for (std::int64_t moves : move_counts_) {
    const auto both = Both(kRedrawBenchmark, kFloorBenchmark, moves);
    if (!both) continue;
    const auto& [redraw, floor] = *both;
    out << std::setprecision(2) << "redraw / floor, " << moves << " moves: " << redraw.cpu / floor.cpu
        << std::setprecision(1) << " (redraw " << redraw.cpu * 1e3 << " ms, floor " << floor.cpu * 1e3
        << " ms, CPU time)\n";
  }
  for (std::int64_t moves : move_counts_) {
    const auto both = Both(kParallelRedrawBenchmark, kRedrawBenchmark, moves);
    if (!both) continue;
    const auto& [parallel, redraw] = *both;
    out << std::setprecision(2) << "parallel redraw / redraw, " << moves << " moves: " << parallel.real / redraw.real
        << std::setprecision(1) << " (" << MachineThreads() << " threads: " << parallel.real * 1e3
        << " ms, one thread: " << redraw.real * 1e3 << " ms, wall-clock time)\n";
  }
}

}  // namespace plt
