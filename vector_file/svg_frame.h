// Where a drawing lies in an SVG document: the viewBox, the size on paper
// and the transform from plotter units to the viewBox's units.
#pragma once

#include <optional>

#include "plot_bounds.h"

namespace plt {

struct SvgFrame {
  // viewBox units per plotter unit: 1, or a smaller power of two where the
  // drawing is too wide for its width in plotter units to be a double.
  double scale = 1;
  double view_x = 0;  // the viewBox, Y down as in SVG: the top edge is at -(highest plotter Y)
  double view_y = 0;
  double view_width = 0;
  double view_height = 0;
  double width_mm = 0;  // the size on paper
  double height_mm = 0;
};

// The frame around `bounds` with a margin on every side of 1/64 of the long
// side and at least 40 plotter units (1 mm), so that no stroke is cut at the
// edge (and 2^-40 of the largest coordinate, which only drawings far from
// the origin reach). An empty drawing (no bounds) gets the frame of a point at kPenStart.
// Every number is finite and the viewBox is never empty.
SvgFrame FrameOf(const std::optional<PlotBounds>& bounds);

}  // namespace plt
