// The polygon buffer: the rings of polygon mode (PM), of rectangles, wedges
// and circles, in page units, with which edges the pen drew. It holds at
// most kMaxPolygonPoints (file_limits.h) points; a point beyond that is
// dropped, as a plotter whose buffer is full drops it, and the polygon is
// filled and edged as far as it got.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "move_sink.h"

namespace plt::hpgl {

class PolygonBuffer {
 public:
  void Clear();
  // Starts a ring at `at` (the pen's position); a ring in progress must have
  // been closed.
  void StartRing(PlotPoint at);
  // The next corner; `drawn` for an edge that the pen draws (EP draws it).
  void Add(PlotPoint corner, bool drawn);
  // Closes the ring in progress, if any, and leaves out a ring of one point.
  // A ring that came back to its start keeps the drawing of its last edge;
  // else the edge added to close it is drawn when `closure_drawn`.
  void CloseRing(bool closure_drawn);

  bool empty() const { return corners_.empty(); }
  std::size_t size() const { return corners_.size(); }
  FilledArea Area(FillRule rule) const { return {corners_, ring_sizes_, rule}; }
  // Hands `edge(a, b)` every drawn edge, ring by ring; a ring's closing edge
  // only when it was drawn.
  template <typename Edge>
  void ForEachDrawnEdge(Edge&& edge) const {
    std::size_t start = 0;
    for (const std::uint32_t size : ring_sizes_) {
      for (std::size_t i = 1; i <= size; ++i) {
        const std::size_t at = start + (i == size ? 0 : i);
        if (drawn_[at] != 0) edge(corners_[start + i - 1], corners_[at]);
      }
      start += size;
    }
  }

 private:
  std::vector<PlotPoint> corners_;
  std::vector<std::uint8_t> drawn_;  // per corner: the edge into it (for a ring's first, its closing edge) is drawn
  std::vector<std::uint32_t> ring_sizes_;
  std::size_t open_start_ = 0;  // first corner of the ring in progress
  bool ring_open_ = false;
};

// Hands `edge(a, b)` every edge of the area, ring by ring, the closing ones
// too: its outline.
template <typename Edge>
void ForEachEdge(const FilledArea& area, Edge&& edge) {
  std::size_t start = 0;
  for (const std::uint32_t size : area.ring_sizes) {
    for (std::size_t i = 0; i < size; ++i) edge(area.corners[start + i], area.corners[start + (i + 1) % size]);
    start += size;
  }
}

}  // namespace plt::hpgl
