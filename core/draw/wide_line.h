// The pixels of a line drawn wider than a pixel: those whose centres lie
// within half its width of the segment, which gives it round ends.
#pragma once

#include <cstdint>
#include <functional>

#include "file_limits.h"
#include "picture_geometry.h"
#include "plot_types.h"

namespace plt {

// Lines at least this many pixels wide are drawn as wide lines, thinner ones
// one pixel wide.
inline constexpr double kWideLinePixels = 2;
// The bounds of wide lines against hostile files, kMaxWideLineRows for a
// drawing's rows and kMaxLineWidth for a line's width, are in
// file_limits.h, which comes with this header.

// Calls `paint(y, from_x, to_x)` for each row of the picture of `grid` that
// the line from `from` to `to` (a dot when they are the same), `width`
// pixels wide, reaches: the run of pixels whose centres lie within width / 2
// of the segment, within the picture; widths clamp to kMaxLineWidth. The
// shape is convex, so that a row holds one run. The work grows with the
// rows the line spans in the picture, whatever its coordinates. Returns
// the number of rows painted.
std::int64_t ForEachWideLineRun(
    PixelPoint from, PixelPoint to, double width, const PixelGrid& grid,
    const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint);

}  // namespace plt
