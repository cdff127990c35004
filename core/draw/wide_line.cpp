#include "wide_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plt {
namespace {

using Real = double;

constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// A point in pixels, as long doubles, which hold every 64-bit coordinate.
struct Point {
  long double x;
  long double y;
};

// Cuts the segment from `a` to `b` to the part that lies in the box from
// `low` to `high` on both axes (Liang and Barsky's way): false when none does.
bool ClipToBox(Point& a, Point& b, long double low_x, long double low_y, long double high_x, long double high_y) {
  const long double dx = b.x - a.x, dy = b.y - a.y;
  long double first = 0, last = 1;
  const auto keep = [&](long double towards, long double room) {
    if (towards == 0) return room >= 0;
    const long double t = room / towards;
    if (towards < 0) {
      first = std::max(first, t);
    } else {
      last = std::min(last, t);
    }
    return first <= last;
  };
  if (!(keep(-dx, a.x - low_x) && keep(dx, high_x - a.x) && keep(-dy, a.y - low_y) && keep(dy, high_y - a.y))) {
    return false;
  }
  b = Point{a.x + last * dx, a.y + last * dy};
  a = Point{a.x + first * dx, a.y + first * dy};
  return true;
}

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

// The segment is first cut to the pixels within its radius of the picture
// and more: an end cut off lies so far outside that its disc reaches no
// pixel. What is left is small enough for doubles. Along a row the band
// around the segment is where the distance from the segment's line stays
// within the radius and the point projects onto the segment; the ends are
// discs.
std::int64_t ForEachWideLineRun(
    PixelPoint from, PixelPoint to, double width, const PixelGrid& grid,
    const std::function<void(std::int64_t y, std::int64_t from_x, std::int64_t to_x)>& paint) {
  const Real radius = std::min(width, kMaxLineWidth) / 2;
  const long double margin = radius + 2;
  Point a{static_cast<long double>(from.x), static_cast<long double>(from.y)};
  Point b{static_cast<long double>(to.x), static_cast<long double>(to.y)};
  if (!ClipToBox(a, b, -margin, -margin, grid.LastX() + margin, grid.LastY() + margin)) return 0;
  const auto ax = static_cast<Real>(a.x), ay = static_cast<Real>(a.y), bx = static_cast<Real>(b.x),
             by = static_cast<Real>(b.y);
  const Real dx = bx - ax, dy = by - ay;
  const Real length = std::hypot(dx, dy);
  const Real top = std::max<Real>(std::ceil(std::min(ay, by) - radius), 0);
  const Real bottom = std::min<Real>(std::floor(std::max(ay, by) + radius), static_cast<Real>(grid.LastY()));
  std::int64_t rows = 0;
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
    if (first > last) continue;
    paint(static_cast<std::int64_t>(row), static_cast<std::int64_t>(first), static_cast<std::int64_t>(last));
    ++rows;
  }
  return rows;
}

}  // namespace plt
