// The benchmarks of the redraw on one plot file: the whole redraw, its first
// pass alone, and the floor, reading the file twice through the text layer
// and only finding its lines. Each reports bytes read per second and the
// time per move of the file ("per_move"), from the process's CPU time (user
// and system), which a busy machine disturbs less than the wall-clock time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bench_plots.h"

namespace plt {

inline constexpr std::string_view kRedrawBenchmark = "Redraw";
inline constexpr std::string_view kFirstPassBenchmark = "FirstPass";
inline constexpr std::string_view kFloorBenchmark = "Floor";

// The registered name of a benchmark on a file of `moves` moves.
std::string BenchmarkName(std::string_view benchmark, std::int64_t moves);

// Registers the three benchmarks on `plot`, which must outlive the run.
void RegisterRedrawBenchmarks(const BenchPlot& plot);

}  // namespace plt
