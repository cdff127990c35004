// The benchmarks of the redraw on one plot file in the line format: the
// whole redraw, its first pass alone, the floor, reading the file twice
// through the text layer and only finding its lines, the whole redraw on
// one thread for each core, and one zoom step of the fitted view, as the
// window draws it, in the window at its first size and maximised on a
// 1920 x 1080 screen; on one in the plotter language, the whole redraw by
// that reader, which runs on one thread.
// Each reports bytes read per second and the time per move of the file
// ("per_move"): those on one thread from the process's CPU time (user and
// system), which a busy machine disturbs less than the wall-clock time; the
// one on several threads from the wall-clock time, which is what it saves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bench_plots.h"

namespace plt {

inline constexpr std::string_view kRedrawBenchmark = "Redraw";
inline constexpr std::string_view kFirstPassBenchmark = "FirstPass";
inline constexpr std::string_view kFloorBenchmark = "Floor";
inline constexpr std::string_view kParallelRedrawBenchmark = "ParallelRedraw";
inline constexpr std::string_view kHpglRedrawBenchmark = "HpglRedraw";
inline constexpr std::string_view kZoomStepBenchmark = "ZoomStep";
inline constexpr std::string_view kMaximisedZoomStepBenchmark = "MaximisedZoomStep";

// The registered name of a benchmark on a file of `moves` moves.
std::string BenchmarkName(std::string_view benchmark, std::int64_t moves);

// Registers the benchmarks of `plot`'s style on it; `plot` must outlive the
// run.
void RegisterRedrawBenchmarks(const BenchPlot& plot);

}  // namespace plt
