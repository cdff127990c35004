#include "clipped_line.h"

#include <algorithm>

#include "line_runs.h"
#include "picture_geometry.h"

namespace plt {
namespace {

using Wide = __int128;
using UnsignedWide = unsigned __int128;

std::uint64_t Distance(std::int64_t a, std::int64_t b) {
  return a < b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
               : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// One axis of a line: where it starts, which way it goes, how far.
struct LineAxis {
  std::int64_t start;
  int step;  // +1 or -1
  std::uint64_t length;
};

LineAxis MakeAxis(std::int64_t from, std::int64_t to) { return LineAxis{from, to < from ? -1 : 1, Distance(from, to)}; }

// A closed range of steps or offsets; empty when first > last.
struct StepRange {
  Wide first;
  Wide last;
};

StepRange Intersect(const StepRange& a, const StepRange& b) {
  return StepRange{std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The offsets k for which start + step * k lies within 0 to `last`.
StepRange InsideOffsets(const LineAxis& axis, std::int64_t last) {
  const Wide start = axis.start;
  return axis.step > 0 ? StepRange{-start, last - start} : StepRange{start - last, start};
}

// Both ends beyond the same edge: the line lies wholly outside.
bool IsBeyondOneEdge(const PixelPoint& a, const PixelPoint& b, const PixelGrid& grid) {
  return (a.x < 0 && b.x < 0) || (a.x > grid.LastX() && b.x > grid.LastX()) || (a.y < 0 && b.y < 0) ||
         (a.y > grid.LastY() && b.y > grid.LastY());
}

// By the step rule, the first step at which the minor axis has moved by at
// least `offset`, for 0 < offset <= minor + 1.
Wide FirstStepMovedBy(Wide offset, std::uint64_t major, std::uint64_t minor) {
  const UnsignedWide needed = static_cast<UnsignedWide>(offset) * major - RemainderAtFirstStep(major);
  return static_cast<Wide>((needed + minor - 1) / minor);
}

// The steps at which both coordinates lie inside the picture, whose last
// pixel is `major_last` along the major axis and `minor_last` along the
// other.
StepRange ClippedSteps(const LineAxis& major, std::int64_t major_last, const LineAxis& minor, std::int64_t minor_last) {
  const StepRange steps = Intersect(InsideOffsets(major, major_last), {0, static_cast<Wide>(major.length) - 1});
  const StepRange moved = Intersect(InsideOffsets(minor, minor_last), {0, static_cast<Wide>(minor.length)});
  if (moved.first > moved.last) return StepRange{0, -1};
  if (minor.length == 0) return steps;
  const Wide first = moved.first == 0 ? 0 : FirstStepMovedBy(moved.first, major.length, minor.length);
  const Wide last = FirstStepMovedBy(moved.last + 1, major.length, minor.length) - 1;
  return Intersect(steps, {first, last});
}

// How far the minor coordinate has moved at a step, as the quotient and the
// remainder of (step * minor + major / 2) / major.
struct MinorPosition {
  Wide moved;
  std::uint64_t remainder;
};

MinorPosition MinorPositionAt(Wide step, std::uint64_t major, std::uint64_t minor) {
  if (step == 0) return MinorPosition{0, RemainderAtFirstStep(major)};
  const UnsignedWide start = static_cast<UnsignedWide>(step) * minor + RemainderAtFirstStep(major);
  return MinorPosition{static_cast<Wide>(start / major), static_cast<std::uint64_t>(start % major)};
}

}  // namespace

// Steps along the line's major axis by the step rule, the minor coordinate
// kept exactly as a quotient and a remainder. The steps are first cut to those
// inside the picture, exactly, so that lines of any length paint the same
// pixels inside it and the walk itself tests nothing.
void PaintLineByRule(std::uint8_t* bits, PixelPoint from, PixelPoint to, const PixelGrid& grid, std::uint8_t ink) {
  if (IsBeyondOneEdge(from, to, grid)) return;
  const LineAxis along_x = MakeAxis(from.x, to.x);
  const LineAxis along_y = MakeAxis(from.y, to.y);
  const bool x_major = along_x.length >= along_y.length;
  const LineAxis& major = x_major ? along_x : along_y;
  const LineAxis& minor = x_major ? along_y : along_x;

  const StepRange steps = x_major ? ClippedSteps(major, grid.LastX(), minor, grid.LastY())
                                  : ClippedSteps(major, grid.LastY(), minor, grid.LastX());
  if (steps.first > steps.last) return;

  const MinorPosition position = MinorPositionAt(steps.first, major.length, minor.length);
  const auto major_at = static_cast<std::int64_t>(major.start + major.step * steps.first);
  const auto minor_at = static_cast<std::int64_t>(minor.start + minor.step * position.moved);
  const std::int64_t stride = grid.stride;
  LineWalk<std::uint8_t> walk{bits + (x_major ? minor_at * stride + major_at : major_at * stride + minor_at),
                              x_major ? major.step : major.step * stride,
                              x_major ? minor.step * stride : minor.step,
                              major.length,
                              minor.length,
                              position.remainder,
                              ink};
  const auto count = static_cast<std::uint64_t>(steps.last - steps.first) + 1;
  if (x_major) {
    WalkRuns<true>(walk, count);
  } else {
    WalkRuns<false>(walk, count);
  }
}

}  // namespace plt
