#include "move_output.h"

#include <cmath>

namespace plt::hpgl {

void MoveOutput::Fill(const FilledArea& area) {
  if (area.corners.empty()) return;
  drawn_ = true;
  if (!window_) {
    sink_->Fill(area);
    return;
  }
  ClipArea(*window_, area, clipped_corners_, clipped_ring_sizes_);
  if (clipped_corners_.empty()) return;
  sink_->Fill(FilledArea{clipped_corners_, clipped_ring_sizes_, area.rule, area.colour});
}

void MoveOutput::EndPage() {
  if (!drawn_) return;
  ++ended_pages_;
  drawn_ = false;
  emitted_ = {std::nan(""), std::nan("")};
  FollowPage();
}

// The shown sink starts its page with the pen in use.
void MoveOutput::FollowPage() {
  sink_ = ended_pages_ + 1 == shown_page_ ? &shown_ : &discard_;
  sink_->ChangePen(pen_);
}

}  // namespace plt::hpgl
