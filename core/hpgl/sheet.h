// The sheet the reader assumes when a file relies on the plotter's defaults:
// ISO A4 in landscape, 297 x 210 mm, whose hard-clip limits are taken as the
// whole sheet. The default scaling points P1 and P2 are its lower-left and
// upper-right corners, as after IN on a plotter; relative sizes (SR, DR, IR),
// relative line pattern lengths and the default hatch spacing derive from
// them. This is the one place that states the sheet.
#pragma once

#include "move_sink.h"
#include "plot_types.h"

namespace plt::hpgl {

inline constexpr double kUnitsPerMillimetre = 1 / kMillimetresPerUnit;
static_assert(kUnitsPerMillimetre == 40, "a whole number of units to the millimetre, so the sheet's size is exact");
inline constexpr PlotPoint kHardClipSize{297 * kUnitsPerMillimetre, 210 * kUnitsPerMillimetre};

}  // namespace plt::hpgl
