// Placing a stroke on the plotter's sheet.
#pragma once

#include "random_source.h"
#include "strokes.h"

namespace plt {

// The sheet spans 0..kSheetSize plotter units on both axes.
inline constexpr double kSheetSize = 12000;

// Moves the polyline to a random place where it lies wholly on the sheet, as
// far as it is no wider and no taller than the sheet.
void PlaceOnSheet(RandomSource& random, Polyline& polyline);

// Moves the polyline to a random place where it crosses one of the sheet's
// four edges, sticking out by a fifth to four fifths of its size.
void PlaceOverEdge(RandomSource& random, Polyline& polyline);

}  // namespace plt
