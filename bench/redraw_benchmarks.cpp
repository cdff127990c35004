#include "redraw_benchmarks.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <span>

#include "canvas.h"
#include "line_passes.h"
#include "picture_only.h"
#include "plot_line.h"
#include "plot_reader.h"
#include "preview.h"
#include "redraw_threads.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {
namespace {

std::size_t CountLines(const std::string& path) {
  TextFile file(path);
  std::size_t lines = 0;
  file.ForEachLine([&lines](std::string_view line) {
    benchmark::DoNotOptimize(line);
    ++lines;
  });
  return lines;
}

TPlotExtent MeasureFileExtent(const std::string& path) {
  TextFile file(path, IsMoveHead);
  return MeasureLines(file).extent;
}

void RunFloor(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountLines(path));
    benchmark::DoNotOptimize(CountLines(path));
  }
}

void RunFirstPass(benchmark::State& state, const std::string& path) {
  for (auto _ : state) benchmark::DoNotOptimize(MeasureFileExtent(path));
}

// The whole redraw by `kReader`, on one thread or on one for each core.
template <PlotReader kReader, bool kParallel>
void RunRedraw(benchmark::State& state, const std::string& path) {
  PictureOnly target;
  PreviewState preview;
  preview.PlotPath = path;
  preview.reader = kReader;
  const RedrawThreads threads{kParallel ? MachineThreads() : 1};
  for (auto _ : state) RedrawPreview(preview, target, PanDirection::kNone, threads);
  benchmark::DoNotOptimize(target.Picture().Bits());
}

// One zoom step of the window's fitted view into a picture `kWidth` x
// `kHeight`: the picture cleared and the plot drawn again, 1.25 times
// larger or smaller by turns, about the picture's centre, as the window
// does it, on the machine's threads.
template <int kWidth, int kHeight>
void RunZoomStep(benchmark::State& state, const std::string& path) {
  PictureOnly target(kWidth, kHeight);
  PreviewState preview;
  preview.PlotPath = path;
  preview.view = PreviewView::kFitted;
  bool in = true;
  for (auto _ : state) {
    ZoomAbout(preview, in ? kZoomStep : 1 / kZoomStep, (kWidth - 1) / 2, (kHeight - 1) / 2);
    in = !in;
    ClearPicture(target.Picture());
    RedrawPreview(preview, target, PanDirection::kNone, RedrawThreads{MachineThreads()});
  }
  benchmark::DoNotOptimize(target.Picture().Bits());
}

// The fitted picture of the window maximised on a 1920 x 1080 screen, whose
// client area is about 1920 x 1050 (window_layout.h): the lists take a
// quarter of the 1283 pixels gained across, the status line 16 rows.
constexpr int kMaximisedWidth = 505 + 1283 - 1283 / 4;
constexpr int kMaximisedHeight = 505 + 501 - 16;

struct Measure {
  std::string_view name;
  int passes;  // how often the file is read
  void (*run)(benchmark::State&, const std::string&);
  bool real_time = false;  // timed by the clock on the wall rather than CPU time
};

constexpr Measure kLineMeasures[] = {
    {kFloorBenchmark, 2, RunFloor},
    {kFirstPassBenchmark, 1, RunFirstPass},
    {kRedrawBenchmark, 2, RunRedraw<PlotReader::kLines, false>},
    {kParallelRedrawBenchmark, 2, RunRedraw<PlotReader::kLines, true>, true},
    {kZoomStepBenchmark, 2, RunZoomStep<PictureSize, PictureSize>},
    {kMaximisedZoomStepBenchmark, 2, RunZoomStep<kMaximisedWidth, kMaximisedHeight>},
};

constexpr Measure kPlotterLanguageMeasures[] = {
    {kHpglRedrawBenchmark, 2, RunRedraw<PlotReader::kHpgl, false>},
};

void RunAndReport(benchmark::State& state, const Measure& measure, const BenchPlot& plot) {
  try {
    measure.run(state, plot.path.string());
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  const auto bytes_per_iteration = static_cast<std::int64_t>(plot.bytes) * measure.passes;
  state.SetBytesProcessed(state.iterations() * bytes_per_iteration);
  state.counters["per_move"] = benchmark::Counter(
      static_cast<double>(plot.moves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

std::string BenchmarkName(std::string_view benchmark, std::int64_t moves) {
  return std::string(benchmark) + "/" + std::to_string(moves);
}

void RegisterRedrawBenchmarks(const BenchPlot& plot) {
  const std::span<const Measure> measures =
      plot.style == MoveStyle::kLines ? std::span<const Measure>(kLineMeasures) : kPlotterLanguageMeasures;
  for (const Measure& measure : measures) {
    benchmark::internal::Benchmark* const registered =
        benchmark::RegisterBenchmark(BenchmarkName(measure.name, plot.moves).c_str(), [&measure,
                                                                                       &plot](benchmark::State& state) {
          RunAndReport(state, measure, plot);
        })->Unit(benchmark::kMillisecond);
    if (measure.real_time) registered->UseRealTime()->MeasureProcessCPUTime();
  }
}

}  // namespace plt
