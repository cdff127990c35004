// The text of the status line under the fitted picture: where the pointer
// is, in plotter units and millimetres, and the size of what is drawn.
#pragma once

#include <optional>

#include <QString>

#include "plot_bounds.h"

namespace plt {

// "Pointer: 1200, 600 units = 30.00, 15.00 mm   Drawing: 60.00 × 30.00 mm";
// the pointer's part only when it is over the picture, "Nothing drawn" in
// place of the size when nothing is. The pointer's units are rounded to
// whole ones and its millimetres are theirs; millimetres are rounded to
// hundredths.
QString StatusText(const std::optional<PlotPoint>& pointer, const std::optional<PlotBounds>& drawn);

}  // namespace plt
