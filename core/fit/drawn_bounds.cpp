/*
 * Widens the bounds by a filled area's corners, whatever its rings or fill rule, and leaves the
 * pen alone.
 */
#include "drawn_bounds.h"

namespace plt {

void DrawnBounds::Fill(const FilledArea& area) {
  for (const PlotPoint& corner : area.corners) Add(corner);
}

}  // namespace plt
