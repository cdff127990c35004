/*
 * Collects rings in one flat array of corners, with a parallel flag for the edge into each; a ring
 * counts only once CloseRing records its size.
 */
#include "polygon_buffer.h"

#include "file_limits.h"

namespace plt::hpgl {

void PolygonBuffer::Clear() {
  corners_.clear();
  drawn_.clear();
  ring_sizes_.clear();
  ring_open_ = false;
}

void PolygonBuffer::StartRing(PlotPoint at) {
  open_start_ = corners_.size();
  ring_open_ = true;
  Add(at, false);
}

void PolygonBuffer::Add(PlotPoint corner, bool drawn) {
  if (!ring_open_) return StartRing(corner);
  if (corners_.size() >= kMaxPolygonPoints) return;
  corners_.push_back(corner);
  drawn_.push_back(drawn ? 1 : 0);
}

void PolygonBuffer::CloseRing(bool closure_drawn) {
  if (!ring_open_) return;
  ring_open_ = false;
  if (corners_.size() - open_start_ > 1 && corners_.back() == corners_[open_start_]) {
    // A ring that returns to its start closes there, with its last edge.
    closure_drawn = drawn_.back() != 0;
    corners_.pop_back();
    drawn_.pop_back();
  }
  const std::size_t kept = corners_.size() - open_start_;
  // Nothing is kept when the buffer was already full at StartRing.
  if (kept < 2) {
    corners_.resize(open_start_);
    drawn_.resize(open_start_);
    return;
  }
  // StartRing stored a placeholder here, since the edge into the first corner is known only at
  // closing.
  drawn_[open_start_] = closure_drawn ? 1 : 0;
  ring_sizes_.push_back(static_cast<std::uint32_t>(kept));
}

}  // namespace plt::hpgl
