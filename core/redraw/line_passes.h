// The line reader's own passes on one thread: each reads the lines of a
// plot file, parses, maps and draws its moves in one loop, by the quick ways
// of the parser, the mapping and the canvas. They give what the generic
// passes give over the line reader's moves.
#pragma once

#include "canvas.h"
#include "plot_types.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {

// What the first pass finds.
struct LineMeasure {
  TPlotExtent extent;
  bool pen_down = false;  // a pen-down move was read
};

// The first pass: the extent of the moves of an open plot file, read to its
// end, and whether one of them is a pen-down move. Raises the errors of that
// pass.
LineMeasure MeasureLines(TextFile& file);

// The second pass: maps, edge-tests and draws every move of an open plot
// file into `picture`, which has the fixed view's size, from the picture's
// pen position, and writes the sides reached to `edges`, also where an
// error ends the pass.
void DrawLines(TextFile& file, const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges);

}  // namespace plt
