/*
 * Prints the usual console table while keeping the time per iteration of each benchmark, then
 * prints ratios of those times below it. ReportRuns fills the map as results come in, and Finalize
 * reads it once all have run. The two meet only through the benchmark's name, so lookups must
 * build it with BenchmarkName, just as the registration does.
 */
#include "ratio_reporter.h"

#include <unistd.h>

#include <iomanip>
#include <ostream>
#include <utility>

#include "redraw_benchmarks.h"
#include "redraw_threads.h"

namespace plt {

// Colours are used only when standard output is a terminal, which keeps escape codes out of a
// redirected report.
RatioReporter::RatioReporter(std::vector<std::int64_t> move_counts)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), move_counts_(std::move(move_counts)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions, the median follows the single runs and replaces them.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // Other aggregates, such as the mean or the deviation, share the function name and would
    // overwrite the median.
    if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
    // The accumulated times cover all iterations of a run: 2 s over 4 iterations is stored as 0.5
    // s.
    const auto iterations = static_cast<double>(run.iterations);
    // function_name leaves out suffixes the library adds, such as the one for real time, so the
    // key equals what BenchmarkName gives.
    seconds_[run.run_name.function_name] =
        Seconds{run.cpu_accumulated_time / iterations, run.real_accumulated_time / iterations};
  }
}

std::optional<std::pair<RatioReporter::Seconds, RatioReporter::Seconds>> RatioReporter::Both(std::string_view first,
                                                                                             std::string_view second,
                                                                                             std::int64_t moves) const {
  const auto a = seconds_.find(BenchmarkName(first, moves));
  const auto b = seconds_.find(BenchmarkName(second, moves));
  // Either one may be absent, for instance when a filter left it out or it ended with an error;
  // its ratio is then skipped.
  if (a == seconds_.end() || b == seconds_.end()) return std::nullopt;
  return std::pair(a->second, b->second);
}

namespace {

// A ratio of two benchmarks' times: CPU time, or wall-clock time.
struct Ratio {
  std::string_view label;
  std::string_view first;
  std::string_view second;
  // Set for the parallel redraw: its CPU time adds up the work of all threads, so only the wall
  // clock shows what they gain.
  bool wall_clock = false;
};

constexpr Ratio kRatios[] = {
    {"redraw / floor", kRedrawBenchmark, kFloorBenchmark},
    {"parallel redraw / redraw", kParallelRedrawBenchmark, kRedrawBenchmark, true},
    {"plotter language / line format", kHpglRedrawBenchmark, kRedrawBenchmark},
};

}  // namespace

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << std::fixed;
  for (const Ratio& ratio : kRatios) {
    for (std::int64_t moves : move_counts_) {
      const auto both = Both(ratio.first, ratio.second, moves);
      if (!both) continue;
      const double first = ratio.wall_clock ? both->first.real : both->first.cpu;
      const double second = ratio.wall_clock ? both->second.real : both->second.cpu;
      // The precision stays set on the stream, so each line sets it twice: 0.05 s against 0.02 s
      // prints 2.50, then 50.0 ms and 20.0 ms.
      out << std::setprecision(2) << ratio.label << ", " << moves << " moves: " << first / second
          << std::setprecision(1) << " (" << ratio.first << " " << first * 1e3 << " ms, " << ratio.second << " "
          << second * 1e3 << " ms, " << (ratio.wall_clock ? "wall-clock time" : "CPU time") << ")\n";
    }
  }
  out << "threads of the parallel redraw: " << MachineThreads() << "\n";
}

}  // namespace plt
