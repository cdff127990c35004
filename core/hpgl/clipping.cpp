#include "clipping.h"

#include <span>

namespace plt::hpgl {
namespace {

// Narrows the line's parameter range [t0, t1] to where `p + d*t` keeps the
// side `q - p*t >= 0` (Liang-Barsky); false when nothing is left.
bool Narrow(double p, double q, double& t0, double& t1) {
  if (p == 0) return q >= 0;
  const double t = q / p;
  if (p < 0) {
    if (t > t1) return false;
    if (t > t0) t0 = t;
  } else {
    if (t < t0) return false;
    if (t < t1) t1 = t;
  }
  return true;
}

// One side of the window for Sutherland-Hodgman: the axis and the bound.
struct Side {
  bool vertical;  // a bound on X
  double bound;
  bool keep_above;
  bool Inside(PlotPoint p) const {
    const double v = vertical ? p.X : p.Y;
    return keep_above ? v >= bound : v <= bound;
  }
  PlotPoint Cut(PlotPoint a, PlotPoint b) const {
    if (vertical) return {bound, a.Y + (b.Y - a.Y) * (bound - a.X) / (b.X - a.X)};
    return {a.X + (b.X - a.X) * (bound - a.Y) / (b.Y - a.Y), bound};
  }
};

void ClipRingToSide(const Side& side, const std::vector<PlotPoint>& ring, std::vector<PlotPoint>& out) {
  out.clear();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PlotPoint a = ring[i == 0 ? ring.size() - 1 : i - 1];
    const PlotPoint b = ring[i];
    if (side.Inside(b)) {
      if (!side.Inside(a)) out.push_back(side.Cut(a, b));
      out.push_back(b);
    } else if (side.Inside(a)) {
      out.push_back(side.Cut(a, b));
    }
  }
}

}  // namespace

bool ClipLine(const Window& window, PlotPoint& from, PlotPoint& to) {
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  double t0 = 0;
  double t1 = 1;
  if (!Narrow(-dx, from.X - window.low.X, t0, t1) || !Narrow(dx, window.high.X - from.X, t0, t1) ||
      !Narrow(-dy, from.Y - window.low.Y, t0, t1) || !Narrow(dy, window.high.Y - from.Y, t0, t1)) {
    return false;
  }
  const PlotPoint start = from;
  if (t1 < 1) to = {start.X + dx * t1, start.Y + dy * t1};
  if (t0 > 0) from = {start.X + dx * t0, start.Y + dy * t0};
  return true;
}

void ClipArea(const Window& window, const FilledArea& area, std::vector<PlotPoint>& corners,
              std::vector<std::uint32_t>& ring_sizes) {
  corners.clear();
  ring_sizes.clear();
  const Side sides[] = {{true, window.low.X, true},
                        {true, window.high.X, false},
                        {false, window.low.Y, true},
                        {false, window.high.Y, false}};
  std::vector<PlotPoint> ring;
  std::vector<PlotPoint> clipped;
  std::size_t start = 0;
  for (const std::uint32_t size : area.ring_sizes) {
    const auto corners_of_ring = area.corners.subspan(start, size);
    start += size;
    ring.assign(corners_of_ring.begin(), corners_of_ring.end());
    for (const Side& side : sides) {
      ClipRingToSide(side, ring, clipped);
      ring.swap(clipped);
    }
    if (ring.size() < 3) continue;
    corners.insert(corners.end(), ring.begin(), ring.end());
    ring_sizes.push_back(static_cast<std::uint32_t>(ring.size()));
  }
}

}  // namespace plt::hpgl
