#include "move_output.h"

namespace plt::hpgl {

void MoveOutput::Fill(const FilledArea& area) {
  if (area.corners.empty()) return;
  drawn_ = true;
  if (!window_) {
    sink_.Fill(area);
    return;
  }
  ClipArea(*window_, area, clipped_corners_, clipped_ring_sizes_);
  if (clipped_corners_.empty()) return;
  sink_.Fill(FilledArea{clipped_corners_, clipped_ring_sizes_, area.rule});
}

}  // namespace plt::hpgl
