#include "parallel_redraw.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "file_parts.h"
#include "line_passes.h"

namespace plt {
namespace {

// How a pass over one part of the file ended.
struct PartEnd {
  std::exception_ptr error;
  bool ended_input = false;  // at a 0x1A, before the end of the part
};

// Calls `read` with a reader of the part `range` of `file` alone, and
// tells how it ended.
template <typename Read>
PartEnd ReadPart(const TextFile& file, ByteRange range, Read read) {
  PartEnd end;
  try {
    TextFile part(file, range);
    read(part);
    end.ended_input = part.EndedAtEndOfFileByte();
  } catch (...) {
    end.error = std::current_exception();
  }
  return end;
}

// Calls `run(i)` for every i below `count`: 0 on the calling thread, each
// other on a thread of its own as long as threads can be started, and the
// rest on the calling thread after 0. Returns when all calls have returned.
template <typename Run>
void RunSideBySide(std::size_t count, Run run, ThreadStarter start_thread) {
  std::vector<std::jthread> threads;
  threads.reserve(count);
  std::size_t started = 1;
  try {
    for (; started < count; ++started) threads.push_back(start_thread([&run, started] { run(started); }));
  } catch (const std::system_error&) {
    // No more threads: the parts left are read one after another.
  }
  run(0);
  for (std::size_t i = started; i < count; ++i) run(i);
}

// How many parts, from the first on, count as one thread reading the whole
// file would have found them: all up to the first that failed or ended the
// input.
std::size_t PartsThatCount(const std::vector<PartEnd>& ends) {
  std::size_t count = 0;
  while (count < ends.size()) {
    const PartEnd& end = ends[count++];
    if (end.error || end.ended_input) break;
  }
  return count;
}

// Raises the error of the last part that counts, if it has one.
void RaiseErrorOfLast(const std::vector<PartEnd>& ends, std::size_t counted) {
  if (ends[counted - 1].error) std::rethrow_exception(ends[counted - 1].error);
}

void AddFlags(const TEdgeFlags& flags, TEdgeFlags& to) {
  to.Left |= flags.Left;
  to.Right |= flags.Right;
  to.Top |= flags.Top;
  to.Bottom |= flags.Bottom;
}

// The parts of the file as it is now.
std::vector<ByteRange> Parts(const TextFile& file, const RedrawThreads& threads) {
  const std::uint64_t size = file.Size();
  const std::uint64_t most = std::max<std::uint64_t>(1, size / std::max<std::uint64_t>(1, threads.least_part_size));
  return SplitAtPenUpLines(file, size, std::clamp<std::uint64_t>(threads.count, 1, most));
}

// What is drawn, over `one` and `other`.
std::optional<PlotBounds> Union(const std::optional<PlotBounds>& one, const std::optional<PlotBounds>& other) {
  if (!one || !other) return one ? one : other;
  return PlotBounds{{std::min(one->low.X, other->low.X), std::min(one->low.Y, other->low.Y)},
                    {std::max(one->high.X, other->high.X), std::max(one->high.Y, other->high.Y)}};
}

// The first part draws into `picture`, from its pen position; every other
// part into a white picture of its own, from any position, since its first
// move is a pen-up move. The black pixels of the parts that count are then
// added to `picture`, and the pen goes where the last of them left it.
// `draw(part, picture, edges)` draws one part.
template <typename DrawPart>
void DrawInParts(TextFile& file, Canvas& picture, TEdgeFlags& edges, const RedrawThreads& threads, DrawPart draw) {
  const std::vector<ByteRange> parts = Parts(file, threads);
  if (parts.size() == 1) return draw(file, picture, edges);
  std::vector<std::optional<Canvas>> pictures(parts.size());
  std::vector<TEdgeFlags> part_edges(parts.size());
  std::vector<PartEnd> ends(parts.size());
  RunSideBySide(
      parts.size(),
      [&](std::size_t i) {
        ends[i] = ReadPart(file, parts[i], [&](TextFile& part) {
          draw(part, i == 0 ? picture : pictures[i].emplace(picture.Width(), picture.Height()), part_edges[i]);
        });
      },
      threads.start_thread);
  const std::size_t counted = PartsThatCount(ends);
  for (std::size_t i = 0; i < counted; ++i) {
    AddFlags(part_edges[i], edges);
    if (!pictures[i]) continue;
    picture.AddBlackOf(*pictures[i]);
    picture.MoveTo(pictures[i]->PenPosition());
  }
  RaiseErrorOfLast(ends, counted);
}

}  // namespace

// The extents and the bounds of what is drawn of the parts widen one another
// as the moves of one file do: a part after the first begins with a pen-up
// move, so what it draws does not depend on the pen before it.
LineMeasure MeasureLinesInParts(TextFile& file, bool drawn, const RedrawThreads& threads) {
  const auto measure = drawn ? MeasureDrawnLines : MeasureLines;
  const std::vector<ByteRange> parts = Parts(file, threads);
  if (parts.size() == 1) return measure(file);
  std::vector<LineMeasure> measures(parts.size());
  std::vector<PartEnd> ends(parts.size());
  RunSideBySide(
      parts.size(),
      [&](std::size_t i) { ends[i] = ReadPart(file, parts[i], [&](TextFile& part) { measures[i] = measure(part); }); },
      threads.start_thread);
  const std::size_t counted = PartsThatCount(ends);
  RaiseErrorOfLast(ends, counted);
  LineMeasure whole;
  for (std::size_t i = 0; i < counted; ++i) {
    ScanExtent(whole.extent, TPlotCommand{false, measures[i].extent.MinX, 0});
    ScanExtent(whole.extent, TPlotCommand{false, measures[i].extent.MaxX, 0});
    whole.drawn = Union(whole.drawn, measures[i].drawn);
    whole.pen_down |= measures[i].pen_down;
  }
  return whole;
}

void DrawLinesInParts(TextFile& file, const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges,
                      const RedrawThreads& threads) {
  DrawInParts(file, picture, edges, threads, [&mapper](TextFile& part, Canvas& part_picture, TEdgeFlags& part_edges) {
    DrawLines(part, mapper, part_picture, part_edges);
  });
}

// The fitted view reaches no side.
void DrawFittedLinesInParts(TextFile& file, const FitMapping& mapping, Canvas& picture, const RedrawThreads& threads) {
  TEdgeFlags not_shown;
  DrawInParts(file, picture, not_shown, threads, [&mapping](TextFile& part, Canvas& part_picture, TEdgeFlags&) {
    DrawFittedLines(part, mapping, part_picture);
  });
}

}  // namespace plt
