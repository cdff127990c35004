// Painting a line whose ends may lie anywhere, cut exactly to the picture.
#pragma once

#include <cstdint>

#include "picture_geometry.h"
#include "plot_types.h"

namespace plt {

// Paints with `ink` the pixels inside the picture of the line from `from` to
// `to` (which differ), the start pixel painted and the end pixel not, by the
// step rule of line_runs.h. `bits` is a Canvas's picture, laid out as `grid`.
void PaintLineByRule(std::uint8_t* bits, PixelPoint from, PixelPoint to, const PixelGrid& grid, std::uint8_t ink);

}  // namespace plt
