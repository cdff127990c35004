#include "wide_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plt {
namespace {

constexpr long double kLimit = 0x1p62L;

PixelPoint Rounded(long double x, long double y) {
  return PixelPoint{std::llround(std::clamp(x, -kLimit, kLimit)), std::llround(std::clamp(y, -kLimit, kLimit))};
}

// Corners of a half circle of `radius` pixels whose chords stay within a
// pixel of the arc: a chord of angle a leaves the arc by r (1 - cos(a / 2)).
int CapCorners(long double radius) {
  const long double chord_angle = 2 * std::acos(std::max(0.0L, 1 - 1 / radius));
  const auto chords = static_cast<int>(std::ceil(std::numbers::pi_v<long double> / chord_angle));
  return std::clamp(chords, 2, kMaxCapCorners);
}

}  // namespace

void WideLineOutline(PixelPoint from, PixelPoint to, double width, std::vector<PixelPoint>& outline) {
  outline.clear();
  const long double radius = width / 2;
  const long double dx = static_cast<long double>(to.x) - from.x;
  const long double dy = static_cast<long double>(to.y) - from.y;
  const long double length = std::hypot(dx, dy);
  // The direction along the line; any one for a dot.
  const long double along = length == 0 ? 0 : std::atan2(dy, dx);
  const int chords = CapCorners(radius);
  // Around `to` from one side to the other, then around `from` back.
  for (const auto& [end, start_angle] : {std::pair{to, along - std::numbers::pi_v<long double> / 2},
                                         std::pair{from, along + std::numbers::pi_v<long double> / 2}}) {
    for (int i = 0; i <= chords; ++i) {
      const long double angle = start_angle + std::numbers::pi_v<long double> * i / chords;
      outline.push_back(Rounded(end.x + radius * std::cos(angle), end.y + radius * std::sin(angle)));
    }
  }
}

}  // namespace plt
