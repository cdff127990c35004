// The pixels of a line drawn wider than a pixel: those whose centres lie
// within half its width of the segment, which gives it round ends.
#pragma once

#include <cstdint>
#include <functional>

#include "picture_geometry.h"
#include "plot_types.h"

namespace plt {

// Lines at least this many pixels wide are drawn as wide lines, thinner ones
// one pixel wide.
inline constexpr double kWideLinePixels = 2;
// A drawing paints at most this many rows of wide lines; its lines after
// them are drawn one pixel wide. A pen far wider than its moves are long
// (a small drawing fitted into the picture, zoomed in) paints many rows for
// each move, so that without this bound a file of many short moves would
// take minutes.
inline constexpr std::int64_t kMaxWideLineRows = std::int64_t{1} << 22;

// Calls `paint(y, from_x, to_x)` for each row of the picture of `grid` that
// the line from `from` to `to` (a dot when they are the same), `width`
// pixels wide, reaches: the run of pixels whose centres lie within width / 2
// of the segment, within the picture; widths clamp to 2^20 pixels. The
// shape is convex, so that a row holds one run. The work grows with the
// rows the line spans in the picture, whatever its coordinates. Returns
// the number of rows painted.
std::int64_t ForEachWideLineRun(
    PixelPoint from, PixelPoint to, double width, const PixelGrid& grid,
    const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint);

}  // namespace plt
