// The redraw: reads a plot file twice, measures it, draws it into the picture
// and decides the four edge strips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "canvas.h"
#include "plot_types.h"
#include "view_mapping.h"

namespace plt {

class TextFile;

inline constexpr int PanStep = 10;     // pixels per pan click
inline constexpr int PanLimit = 1100;  // largest pan offset, either sign

// The pan step a redraw applies after opening the file.
enum class PanDirection { None, Left, Right, Up, Down };

// The view state shared by the window's handlers.
struct PreviewState {
  std::string PlotPath;  // the file shown, empty when none
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  TEdgeFlags EdgeFlags;
  char decimal_separator = '.';
  // When set, both passes read this file, opened before (OpenPlotFile), each
  // through a duplicate of its descriptor, and PlotPath is only shown.
  const TextFile* open_plot = nullptr;
};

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

// Opens the plot file at `path` as each pass of a redraw opens it, with the
// errors of that open.
TextFile OpenPlotFile(const std::string& path);

// The first pass of a redraw: the extent of the moves of an open plot file,
// read to its end. Raises the errors of that pass.
TPlotExtent MeasureExtent(TextFile& file, char decimal_separator);

// The second pass of a redraw: maps, edge-tests and draws every move of an
// open plot file into `picture`, from the picture's pen position, and writes
// the sides reached to `edges`, also where an error ends the pass.
void DrawPlot(TextFile& file, const PointMapper& mapper, char decimal_separator, Canvas& picture, TEdgeFlags& edges);

// The two passes of a redraw, each given the plot file opened for it.
class RedrawPasses {
 public:
  virtual ~RedrawPasses() = default;
  virtual TPlotExtent Measure(TextFile& file, char decimal_separator) = 0;
  virtual void Draw(TextFile& file, const PointMapper& mapper, char decimal_separator, Canvas& picture,
                    TEdgeFlags& edges) = 0;
};

// Paints the whole picture white.
void ClearPicture(Canvas& picture);

// Shows the path, opens the file, applies `step` (offsets clamped to
// +-PanLimit), measures the extent in a first pass, then maps, edge-tests and
// draws every move in a second pass and shows the sides reached. Any
// PlotError ends the redraw where it happens: an open failure leaves the
// offsets as they were, a first-pass error leaves the sides shown as they
// were, a second-pass error leaves the lines drawn so far and no side shown.
void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step);
// The same redraw, its passes made by `passes`.
void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step, RedrawPasses& passes);

}  // namespace plt
