// The line reader's passes on several threads. Each pass cuts the plot file
// into parts at pen-up lines (file_parts.h), reads the parts side by side,
// one thread each, and puts their results together in file order as one
// thread would have found them: the first error in the file wins, a part
// keeps what it found before its error, and the parts after an error or
// after a 0x1A that ends the input count for nothing. A part whose thread
// cannot be started is read on the calling thread after the first part.
#pragma once

#include "canvas.h"
#include "fit_mapping.h"
#include "line_passes.h"
#include "plot_types.h"
#include "redraw_threads.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {

// MeasureLines over the parts of `file`, or MeasureDrawnLines with
// `drawn`; one part is that pass itself.
LineMeasure MeasureLinesInParts(TextFile& file, bool drawn, const RedrawThreads& threads);

// DrawLines over the parts of `file`; one part is DrawLines itself. Each
// thread but the calling one, which draws into `picture`, holds a picture
// of its own; every thread holds one read block.
void DrawLinesInParts(TextFile& file, const PointMapper& mapper, Canvas& picture, TEdgeFlags& edges,
                      const RedrawThreads& threads);

// DrawFittedLines over the parts of `file`, as DrawLinesInParts.
void DrawFittedLinesInParts(TextFile& file, const FitMapping& mapping, Canvas& picture, const RedrawThreads& threads);

}  // namespace plt
