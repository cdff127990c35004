// Painting a line run by run, from its first painted pixel on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pixel_runs.h"

namespace plt {

// The step rule of every line: at step i along its major axis, the longer
// one, the minor coordinate has moved by i * minor / major rounded half up,
// that is floor((i * minor + major / 2) / major). A walk keeps the remainder
// of that quotient, which is major / 2 at step 0.
template <typename Length>
constexpr Length RemainderAtFirstStep(Length major) {
  return major / 2;
}

// A line from its first painted pixel on: where that pixel is, how a step
// along each axis moves in the picture, the two lengths, and the remainder of
// the minor coordinate's exact position there; and the ink it paints with.
template <typename Ink>
struct LineWalk {
  std::uint8_t* pixel;
  std::ptrdiff_t major_stride;
  std::ptrdiff_t minor_stride;
  std::uint64_t major;
  std::uint64_t minor;
  std::uint64_t remainder;
  Ink ink;
};

// Paints `run` (at least 1) pixels from `pixel` on, `stride` apart along a
// row when kXMajor (a row is painted left to right), else along a column.
template <bool kXMajor, typename Ink>
inline void PaintRun(std::uint8_t* pixel, std::ptrdiff_t stride, std::uint64_t run, Ink ink) {
  if constexpr (kXMajor) {
    PaintRowRun(stride > 0 ? pixel : pixel + static_cast<std::ptrdiff_t>(run - 1) * stride, run, ink);
  } else {
    PaintColumnRun(pixel, stride, run, ink);
  }
}

// Paints `count` (at least 1) steps of the line one run at a time: the steps
// between two moves of the minor coordinate, which lie along a row when the
// major axis is x. Each step adds minor to the remainder, and the minor
// coordinate moves after the step at which the remainder has reached
// major - minor; the remainder then drops by that much.
template <bool kXMajor, typename Ink>
inline void WalkRuns(LineWalk<Ink> walk, std::uint64_t count) {
  const std::uint64_t wrap = walk.major - walk.minor;
  // The steps after the first before the minor coordinate moves.
  std::uint64_t rest = walk.remainder >= wrap ? 0
                       : walk.minor == 0      ? count
                                              : (wrap - walk.remainder - 1) / walk.minor + 1;
  if (rest >= count - 1) {
    PaintRun<kXMajor>(walk.pixel, walk.major_stride, count, walk.ink);
    return;
  }
  // After a move the remainder is below minor. With wrap = whole * minor +
  // part, the next rest is then whole, or whole + 1 when the remainder is
  // below part: one division for the line instead of one for each run.
  const std::uint64_t whole = wrap / walk.minor;
  const std::uint64_t part = wrap % walk.minor;
  for (;;) {
    const std::uint64_t run = std::min(rest, count - 1) + 1;
    PaintRun<kXMajor>(walk.pixel, walk.major_stride, run, walk.ink);
    count -= run;
    if (count == 0) return;
    walk.pixel += static_cast<std::ptrdiff_t>(run) * walk.major_stride + walk.minor_stride;
    walk.remainder = walk.remainder + rest * walk.minor - wrap;
    rest = walk.remainder < part ? whole + 1 : whole;
  }
}

}  // namespace plt
