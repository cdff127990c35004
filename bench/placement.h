// Placing a stroke on the plotter's sheet.
#pragma once

#include "random_source.h"
#include "strokes.h"

namespace plt {

// The sheet, in plotter units. The view maps X from 0 to a plot's widest X
// of 6000 to columns 170..420, and Y from -6000 to 6000 to rows 500..0, so a
// plot on the sheet lies inside the 505 x 505 picture.
inline constexpr double kSheetLeft = 0;
inline constexpr double kSheetRight = 6000;
inline constexpr double kSheetBottom = -6000;
inline constexpr double kSheetTop = 6000;

// Moves the polyline to a random place where it lies wholly on the sheet, as
// far as it is no wider and no taller than the sheet.
void PlaceOnSheet(RandomSource& random, Polyline& polyline);

// Moves the polyline to a random place where it crosses the sheet's top or
// bottom edge, sticking out by a fifth to four fifths of its height. Those
// edges are fixed rows of the picture. The left and right ones are not: the
// view places a plot by its own horizontal extent, so a polyline sticking out
// sideways would shift the whole plot rather than cross the picture's edge.
void PlaceOverEdge(RandomSource& random, Polyline& polyline);

}  // namespace plt
