// The pixels of the picture inside an area of closed rings, found row by row.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "move_sink.h"
#include "picture_geometry.h"
#include "plot_types.h"

namespace plt {

// Calls `paint(y, from_x, to_x)` for the runs of pixels, within the picture
// of `grid`, whose centres (integer coordinates) lie inside the area by
// `rule`: rings of `corners`, one after another, `ring_sizes` corners each,
// each closing back to its own first corner. An edge counts for the rows from its upper end to
// before its lower end, and a crossing at x covers the pixels from ceil(x),
// so left and top edges are inside and right and bottom edges outside.
// Coordinates may be anywhere in 64 bits; the work and the memory grow with
// the edges that reach the picture's rows, not with the coordinates.
void ForEachInsideRun(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule,
                      const PixelGrid& grid,
                      const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint);

}  // namespace plt
