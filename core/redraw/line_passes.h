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

// The first pass: the extent of the moves of an open plot file, read to its
// end. Raises the errors of that pass.
TPlotExtent MeasureLines(TextFile& file);

// The second pass: maps, edge-tests and draws every move of an open plot
// file into `picture`, from the picture's pen position, and writes the
// sides reached to `edges`, also where an error ends the pass.
void DrawLines(TextFile& file, const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges);

}  // namespace plt
