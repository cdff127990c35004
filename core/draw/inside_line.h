// Painting a line whose ends both lie inside the picture, in plain int
// arithmetic: the pixels of PaintLineByRule without its clipping set-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "line_runs.h"
#include "plot_types.h"

namespace plt {

// Paints `major` pixels from `pixel` on with `ink`, one per step along the major axis.
// The minor coordinate follows the step rule (line_runs.h): it moves after
// each step at which the remainder reaches major.
template <typename Ink>
inline void PaintSteps(std::uint8_t* pixel, int major, int minor, std::ptrdiff_t major_step, std::ptrdiff_t minor_step,
                       Ink ink) {
  int remainder = RemainderAtFirstStep(major);
  for (int step = 0; step < major; ++step) {
    *pixel = ink;
    pixel += major_step;
    remainder += minor;
    if (remainder >= major) {
      remainder -= major;
      pixel += minor_step;
    }
  }
}

// Lines whose minor axis moves at most once in this many steps are painted
// run by run; steeper ones pixel by pixel.
inline constexpr int kStepsPerRun = 4;

// Paints the line along its major axis, `major` (at least 1) steps long.
template <bool kXMajor, typename Ink>
inline void PaintInsideSteps(std::uint8_t* pixel, int major, int minor, std::ptrdiff_t major_step,
                             std::ptrdiff_t minor_step, Ink ink) {
  if (major >= kStepsPerRun * minor) {
    const auto count = static_cast<std::uint64_t>(major);
    WalkRuns<kXMajor>(LineWalk<Ink>{pixel, major_step, minor_step, count, static_cast<std::uint64_t>(minor),
                                    RemainderAtFirstStep(count), ink},
                      count);
  } else {
    PaintSteps(pixel, major, minor, major_step, minor_step, ink);
  }
}

// A line that moves along both axes, from `pixel` on by dx and dy, in a
// picture of `stride` bytes a row; kept out of line, so that the lines along
// an axis need none of its set-up.
template <typename Ink>
[[gnu::noinline]] inline void PaintSlantedLine(std::uint8_t* pixel, int dx, int dy, std::ptrdiff_t stride, Ink ink) {
  const int x_length = std::abs(dx);
  const int y_length = std::abs(dy);
  const std::ptrdiff_t x_step = dx < 0 ? -1 : 1;
  const std::ptrdiff_t y_step = dy < 0 ? -stride : stride;
  if (x_length >= y_length) {
    PaintInsideSteps<true>(pixel, x_length, y_length, x_step, y_step, ink);
  } else {
    PaintInsideSteps<false>(pixel, y_length, x_length, y_step, x_step, ink);
  }
}

// The line from `from` to `to`, both inside the picture of `stride` bytes a
// row at `bits` and different, with the start pixel painted and the end
// pixel not, with `ink`. A line along an axis is one run.
template <typename Ink>
inline void PaintInsideLine(std::uint8_t* bits, std::ptrdiff_t stride, PixelPoint from, PixelPoint to, Ink ink) {
  const int dx = static_cast<int>(to.x - from.x);
  const int dy = static_cast<int>(to.y - from.y);
  std::uint8_t* const pixel = bits + from.y * stride + from.x;
  if (dy == 0) {
    PaintRun<true>(pixel, dx < 0 ? -1 : 1, static_cast<std::uint64_t>(std::abs(dx)), ink);
  } else if (dx == 0) {
    // Top down, so that a stride known when compiling stays a constant.
    PaintColumnRun(dy > 0 ? pixel : pixel + (dy + 1) * stride, stride, static_cast<std::uint64_t>(std::abs(dy)), ink);
  } else {
    PaintSlantedLine(pixel, dx, dy, stride, ink);
  }
}

}  // namespace plt
