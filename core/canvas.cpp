#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace plt {
namespace {

using Wide = __int128;
using UnsignedWide = unsigned __int128;

constexpr std::int64_t kLast = Canvas::kSize - 1;

std::uint64_t Distance(std::int64_t a, std::int64_t b) {
  return a < b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
               : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// One axis of a line: where it starts, which way it goes, how far.
struct LineAxis {
  std::int64_t start;
  int step;  // +1 or -1
  std::uint64_t length;
};

LineAxis MakeAxis(std::int64_t from, std::int64_t to) {
  return LineAxis{from, to < from ? -1 : 1, Distance(from, to)};
}

// The steps i (0 <= i < axis.length) at which start + step * i lies inside
// the picture, as a closed range; empty when first > last.
struct StepRange {
  Wide first;
  Wide last;
};

StepRange InsideSteps(const LineAxis& axis) {
  const Wide start = axis.start;
  const StepRange inside = axis.step > 0 ? StepRange{-start, kLast - start}
                                         : StepRange{start - kLast, start};
  return StepRange{std::max<Wide>(inside.first, 0),
                   std::min<Wide>(inside.last, static_cast<Wide>(axis.length) - 1)};
}

}  // namespace

Canvas::Canvas() : bits_(static_cast<std::size_t>(kStride) * kSize, static_cast<std::uint8_t>(Colour::White)) {}

void Canvas::FillRow(std::int64_t y, std::int64_t from_x, std::int64_t to_x) {
  from_x = std::max<std::int64_t>(from_x, 0);
  to_x = std::min<std::int64_t>(to_x, kLast);
  if (from_x > to_x) return;
  std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(Index(from_x, y)),
            bits_.begin() + static_cast<std::ptrdiff_t>(Index(to_x, y)) + 1,
            static_cast<std::uint8_t>(brush_));
}

void Canvas::Polygon(std::span<const PixelPoint> corners) {
  std::vector<long double> crossings;
  for (std::int64_t y = 0; y <= kLast; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const PixelPoint& a = corners[i];
      const PixelPoint& b = corners[(i + 1) % corners.size()];
      if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not span this row
      crossings.push_back(a.x + static_cast<long double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      FillRow(y, static_cast<std::int64_t>(std::ceil(crossings[i])),
              static_cast<std::int64_t>(std::ceil(crossings[i + 1])) - 1);
    }
  }
  const PixelPoint pen = pen_;
  if (!corners.empty()) {
    pen_ = corners.back();
    for (const PixelPoint& corner : corners) LineTo(corner);
  }
  pen_ = pen;
}

void Canvas::LineTo(PixelPoint point) {
  DrawLine(pen_, point);
  pen_ = point;
}

// Walks the line along its major axis one pixel per step. At step i the minor
// coordinate has moved by i * minor.length / major.length, rounded half up,
// which is kept exactly as a quotient and a remainder so that lines of any
// length, clipped anywhere, paint the same pixels inside the picture.
void Canvas::DrawLine(PixelPoint from, PixelPoint to) {
  const LineAxis along_x = MakeAxis(from.x, to.x);
  const LineAxis along_y = MakeAxis(from.y, to.y);
  const bool x_major = along_x.length >= along_y.length;
  const LineAxis& major = x_major ? along_x : along_y;
  const LineAxis& minor = x_major ? along_y : along_x;
  if (major.length == 0) return;

  const StepRange steps = InsideSteps(major);
  if (steps.first > steps.last) return;

  const std::uint64_t half = major.length - major.length / 2;
  const std::uint64_t wrap = major.length - minor.length;
  const UnsignedWide start_product = static_cast<UnsignedWide>(steps.first) * minor.length;
  auto quotient = static_cast<std::uint64_t>(start_product / major.length);
  auto remainder = static_cast<std::uint64_t>(start_product % major.length);

  for (Wide i = steps.first; i <= steps.last; ++i) {
    const Wide moved = quotient + (remainder >= half ? 1 : 0);
    const Wide minor_at = minor.start + minor.step * moved;
    if (minor_at >= 0 && minor_at <= kLast) {
      const Wide major_at = major.start + major.step * i;
      const auto x = static_cast<std::int64_t>(x_major ? major_at : minor_at);
      const auto y = static_cast<std::int64_t>(x_major ? minor_at : major_at);
      bits_[Index(x, y)] = static_cast<std::uint8_t>(Colour::Black);
    } else if ((minor.step > 0) == (minor_at > kLast)) {
      return;  // left the picture for good
    }
    if (remainder >= wrap) {
      remainder -= wrap;
      ++quotient;
    } else {
      remainder += minor.length;
    }
  }
}

}  // namespace plt
