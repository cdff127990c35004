// The corner plot: a pen-up move to the origin, then 2400 units right and
// 2400 up. Its extent is 0..2400, so that X maps to (X + 2400) / 24 - 80
// and Y to 250 - Y / 24: a row from (20, 250) to (119, 250) and a column
// from (120, 250) up to (120, 151); its end (120, 150) stays white.
#pragma once

#include "pixels.h"

namespace plt::testing {

inline constexpr char kCornerPlot[] = "PU0 0;\nPD2400 0;\nPD2400 2400;\n";

inline Pixels CornerPixels() { return Sorted({PixelRun(20, 250, 119, 250), PixelRun(120, 151, 120, 250)}); }

}  // namespace plt::testing
