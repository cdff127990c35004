// Hatching (FT 3) and cross-hatching (FT 4): parallel lines at a spacing and
// an angle, through the sheet's origin, cut to the inside of an area by its
// fill rule. The lines are found from the crossings of the area's edges with
// them; when there would be more than kMaxHatchCrossings (file_limits.h)
// crossings the spacing widens until there are not, which bounds both the
// work and the moves.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "move_sink.h"

namespace plt::hpgl {

class Hatching {
 public:
  // The most moves that Hatch hands on, drawn solid: one for each crossing
  // of the lines with the area's edges (at most kMaxHatchCrossings), whose
  // pieces run from one crossing to the next, twice as many under the
  // non-zero rule, whose pieces may run on through crossings.
  static double MostMoves(const FilledArea& area, double spacing, double degrees);

  // Hands `line(a, b)` each piece of hatching inside `area`, `spacing` page
  // units apart (> 0) at `degrees` from the page's X axis.
  void Hatch(const FilledArea& area, double spacing, double degrees,
             const std::function<void(PlotPoint, PlotPoint)>& line);

 private:
  struct Crossing {
    double line;   // which hatch line: its offset along the normal, in spacings
    double along;  // where along it
    int winding;   // +1 or -1, the direction the edge crosses it
  };
  std::vector<Crossing> crossings_;
};

}  // namespace plt::hpgl
