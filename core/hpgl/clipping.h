// Clipping to the input window (IW), a rectangle in page units: lines are
// cut to the part inside, filled areas to their intersection with it.
#pragma once

#include <cstdint>
#include <vector>

#include "move_sink.h"

namespace plt::hpgl {

struct Window {
  PlotPoint low, high;  // low.X <= high.X, low.Y <= high.Y
  bool Contains(PlotPoint p) const { return p.X >= low.X && p.X <= high.X && p.Y >= low.Y && p.Y <= high.Y; }
};

// Cuts the line from `from` to `to` to the window; false when no part of it
// lies inside.
bool ClipLine(const Window& window, PlotPoint& from, PlotPoint& to);

// The area clipped to the window, ring by ring, into `corners` and
// `ring_sizes`; rings that vanish are left out.
void ClipArea(const Window& window, const FilledArea& area, std::vector<PlotPoint>& corners,
              std::vector<std::uint32_t>& ring_sizes);

}  // namespace plt::hpgl
