#include "move_output.h"

#include <cmath>

namespace plt::hpgl {

void MoveOutput::Fill(const FilledArea& area) {
  if (area.corners.empty()) return;
  drawn_ = true;
  if (sink_ == nullptr) return;
  if (!window_) {
    sink_->Fill(area);
    return;
  }
  ClipArea(*window_, area, clipped_corners_, clipped_ring_sizes_);
  if (clipped_corners_.empty()) return;
  sink_->Fill(FilledArea{clipped_corners_, clipped_ring_sizes_, area.rule, area.colour});
}

// Without a window each line but the first starts where the one before
// ended, at the last move handed on, so that only the first may need a
// pen-up move to its start; unless a start that is NaN, equal to nothing,
// makes every line need one.
void MoveOutput::Down(PlotPoint from, std::span<const PlotPoint> points) {
  if (ClipsToWindow() || from != from) {
    for (const PlotPoint& to : points) {
      Down(from, to);
      from = to;
    }
    return;
  }
  if (emitted_ != from) Emit(true, from);
  if (sink_ != nullptr) {
    for (const PlotPoint& to : points) sink_->Move(TPlotCommand{false, to.X, to.Y});
  }
  emitted_ = points.back();
  drawn_ = true;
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
  sink_ = ended_pages_ + 1 == shown_page_ ? &shown_ : nullptr;
  if (sink_ != nullptr) sink_->ChangePen(pen_);
}

}  // namespace plt::hpgl
