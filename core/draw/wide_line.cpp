#include "wide_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plt {
namespace {

using Real = long double;

constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// A range of x along one row; empty when low > high.
struct Span {
  Real low = kInfinity;
  Real high = -kInfinity;

  void Cover(Real from, Real to) {
    low = std::min(low, from);
    high = std::max(high, to);
  }
  // Keeps the x for which low_bound <= factor * x <= high_bound.
  void Restrict(Real factor, Real low_bound, Real high_bound) {
    if (factor == 0) {
      if (low_bound > 0 || high_bound < 0) *this = Span{};
      return;
    }
    Real a = low_bound / factor, b = high_bound / factor;
    if (factor < 0) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
  }
};

// The part of row y within `radius` of `centre`.
void CoverDisc(Span& span, Real x, Real y, Real row, Real radius) {
  const Real rise = row - y;
  if (std::abs(rise) > radius) return;
  const Real half = std::sqrt(radius * radius - rise * rise);
  span.Cover(x - half, x + half);
}

}  // namespace

// Along a row the band around the segment is where the distance from the
// segment's line stays within the radius and the point projects onto the
// segment; the ends are discs.
void ForEachWideLineRun(PixelPoint from, PixelPoint to, double width, const PixelGrid& grid,
                        const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint) {
  const Real radius = static_cast<Real>(width) / 2;
  const Real ax = from.x, ay = from.y, bx = to.x, by = to.y;
  const Real dx = bx - ax, dy = by - ay;
  const Real length = std::hypot(dx, dy);
  const Real top = std::max<Real>(std::ceil(std::min(ay, by) - radius), 0);
  const Real bottom = std::min<Real>(std::floor(std::max(ay, by) + radius), static_cast<Real>(grid.LastY()));
  for (Real row = top; row <= bottom; ++row) {
    Span span;
    CoverDisc(span, ax, ay, row, radius);
    CoverDisc(span, bx, by, row, radius);
    if (length != 0) {
      Span band{-kInfinity, kInfinity};
      const Real across = dx * (row - ay) + dy * ax;  // dy * x - across is the cross product, negated
      band.Restrict(dy, across - radius * length, across + radius * length);
      const Real along = dx * ax - dy * (row - ay);  // dx * x - along is the dot product
      band.Restrict(dx, along, along + length * length);
      if (band.low <= band.high) span.Cover(band.low, band.high);
    }
    const Real first = std::max<Real>(std::ceil(span.low), 0);
    const Real last = std::min<Real>(std::floor(span.high), static_cast<Real>(grid.LastX()));
    if (first <= last)
      paint(static_cast<std::int64_t>(row), static_cast<std::int64_t>(first), static_cast<std::int64_t>(last));
  }
}

}  // namespace plt
