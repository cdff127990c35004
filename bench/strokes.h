// The strokes of a generated plot: polylines in plotter units, drawn near the
// origin; placing them on the sheet is the caller's job.
#pragma once

#include <vector>

#include "random_source.h"

namespace plt {

struct SheetPoint {
  double x = 0;
  double y = 0;
};

using Polyline = std::vector<SheetPoint>;

// Replaces `polyline` with `count` points of a randomly chosen stroke: a
// handwriting-like stroke of short smooth steps, a circle or an arc, a
// hatching zig-zag, or a run of long axis-parallel lines.
void DrawRandomStroke(int count, RandomSource& random, Polyline& polyline);

}  // namespace plt
