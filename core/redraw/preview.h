// The redraw: reads a plot file twice, measures it, draws it into the
// picture and decides the four edge strips.
#pragma once

#include <string>

#include "canvas.h"
#include "plot_types.h"
#include "preview_state.h"
#include "redraw_threads.h"

namespace plt {

// What a redraw paints: the picture, the path label and the sides that the
// drawing runs past.
class PreviewTarget {
 public:
  virtual ~PreviewTarget() = default;
  virtual Canvas& Picture() = 0;
  virtual void ShowPlotPath(const std::string& path) = 0;
  // Shows which sides the drawing runs past: none at the start of the
  // second pass, those reached at its end.
  virtual void ShowEdgeStrips(const TEdgeFlags& reached) = 0;
};

// Paints the whole picture white, its palette black and white only again.
void ClearPicture(Canvas& picture);

// The window's road of a render (plot_passes.h): shows the path, opens the
// file with the state's reader and page, applies `step`, measures the extent
// in a first pass, which chooses the reader where the file chooses it, then
// maps, edge-tests and draws everything in a second pass and shows the sides
// reached. In the fitted view the first pass measures what is drawn
// (DrawnBounds), the second draws it under FitMapping, at the picture's size
// and with the state's zoom, and reaches no side. The result is kept in the
// state (`measured`): what the first pass found once it has ended, and what
// the second found once it has drawn the whole file. The passes may use
// `threads`; the outcome is that of one thread. Any PlotError ends the
// redraw where it happens, as the numbered steps of preview.cpp say.
void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step,
                   const RedrawThreads& threads = RedrawThreads{});

}  // namespace plt
