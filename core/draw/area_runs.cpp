#include "area_runs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture_geometry.h"

namespace plt {
namespace {

// An edge of the area, as far as it spans rows of the picture.
struct Edge {
  std::int64_t first_row = 0;
  std::int64_t last_row = 0;
  long double x = 0, y = 0;    // one end
  long double dx = 0, dy = 0;  // to the other end
  int winding = 0;             // +1 downwards, -1 upwards

  // Where the edge crosses row `row`, kept within a pixel of the sides of a
  // picture whose last column is `last_x`, which leaves the runs inside the
  // picture as they are.
  long double CrossingAt(std::int64_t row, std::int64_t last_x) const {
    const long double crossing = x + (row - y) * dx / dy;
    return std::clamp<long double>(crossing, -1, static_cast<long double>(last_x + 1));
  }
};

// The edges that cross some row of the picture left of its right side; the
// others leave every pixel of the picture as it is.
std::vector<Edge> EdgesInRows(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes,
                              const PixelGrid& grid) {
  std::vector<Edge> edges;
  std::size_t start = 0;
  for (const std::uint32_t ring_size : ring_sizes) {
    const std::size_t size = std::min<std::size_t>(ring_size, corners.size() - start);
    for (std::size_t i = 0; i < size; ++i) {
      const PixelPoint& a = corners[start + i];
      const PixelPoint& b = corners[start + (i + 1) % size];
      if (a.y == b.y) continue;  // crosses no row; and below, the larger y is above the least, so y - 1 fits
      const std::int64_t first_row = std::max<std::int64_t>(std::min(a.y, b.y), 0);
      const std::int64_t last_row = std::min<std::int64_t>(std::max(a.y, b.y) - 1, grid.LastY());
      if (first_row > last_row || std::min(a.x, b.x) > grid.LastX()) continue;
      edges.push_back({first_row, last_row, static_cast<long double>(a.x), static_cast<long double>(a.y),
                       static_cast<long double>(b.x) - a.x, static_cast<long double>(b.y) - a.y, a.y < b.y ? 1 : -1});
    }
    start += size;
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.first_row < b.first_row; });
  return edges;
}

}  // namespace

void ForEachInsideRun(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule,
                      const PixelGrid& grid,
                      const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint) {
  const std::vector<Edge> edges = EdgesInRows(corners, ring_sizes, grid);
  const auto inside = [rule](int winding) { return rule == FillRule::kNonZero ? winding != 0 : (winding & 1) != 0; };
  std::vector<const Edge*> active;
  std::vector<std::pair<long double, int>> crossings;  // x and winding
  auto next = edges.begin();
  // From the first row an edge crosses: a small area costs the rows it spans.
  const std::int64_t first_row = edges.empty() ? 0 : edges.front().first_row;
  for (std::int64_t y = first_row; y <= grid.LastY() && (next != edges.end() || !active.empty()); ++y) {
    for (; next != edges.end() && next->first_row == y; ++next) active.push_back(&*next);
    std::erase_if(active, [y](const Edge* edge) { return edge->last_row < y; });
    crossings.clear();
    for (const Edge* edge : active) crossings.emplace_back(edge->CrossingAt(y, grid.LastX()), edge->winding);
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    std::int64_t run_start = 0;
    for (const auto& [x, turn] : crossings) {
      const bool was_inside = inside(winding);
      winding += turn;
      const auto pixel = static_cast<std::int64_t>(std::ceil(x));
      if (!was_inside && inside(winding)) run_start = pixel;
      if (was_inside && !inside(winding)) paint(y, run_start, pixel - 1);
    }
    // Crossings right of the picture are left out: a run still open reaches its side.
    if (inside(winding)) paint(y, run_start, grid.LastX());
  }
}

}  // namespace plt
