// The line reader's own passes on one thread: each reads the lines of a
// plot file, parses, maps and draws its moves in one loop, by the quick ways
// of the parser, the mapping and the canvas. They give what the generic
// passes give over the line reader's moves, for the fixed view and for the
// fitted one. An error on a line that the parser refuses is a LineError.
#pragma once

#include <optional>

#include "canvas.h"
#include "fit_mapping.h"
#include "plot_bounds.h"
#include "plot_types.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {

// What the first pass finds.
struct LineMeasure {
  TPlotExtent extent;               // in the fixed view's pass
  std::optional<PlotBounds> drawn;  // in the fitted view's pass: what is drawn, none when nothing is
  bool pen_down = false;            // a pen-down move was read
};

// The first pass of the fixed view: the extent of the moves of an open plot
// file, read to its end, and whether one of them is a pen-down move. Raises
// the errors of that pass.
LineMeasure MeasureLines(TextFile& file);

// The first pass of the fitted view: what the moves draw (DrawnBounds), and
// whether one of them is a pen-down move. Raises the errors of that pass.
LineMeasure MeasureDrawnLines(TextFile& file);

// The second pass of the fixed view: maps, edge-tests and draws every move
// of an open plot file into `picture`, which has the fixed view's size, from
// the picture's pen position, and writes the sides reached to `edges`, also
// where an error ends the pass.
void DrawLines(TextFile& file, const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges);

// The second pass of the fitted view: maps and draws every move into
// `picture`, of any size, from its pen position; no side is tested.
void DrawFittedLines(TextFile& file, const FitMapping& mapping, Canvas& picture);

}  // namespace plt
