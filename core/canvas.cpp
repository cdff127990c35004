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

// A closed range of steps or offsets; empty when first > last.
struct StepRange {
  Wide first;
  Wide last;
};

StepRange Intersect(const StepRange& a, const StepRange& b) {
  return StepRange{std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The offsets k for which start + step * k lies inside the picture.
StepRange InsideOffsets(const LineAxis& axis) {
  const Wide start = axis.start;
  return axis.step > 0 ? StepRange{-start, kLast - start} : StepRange{start - kLast, start};
}

bool IsInside(const PixelPoint& point) {
  return point.x >= 0 && point.x <= kLast && point.y >= 0 && point.y <= kLast;
}

// Both ends beyond the same edge: the line lies wholly outside.
bool IsBeyondOneEdge(const PixelPoint& a, const PixelPoint& b) {
  return (a.x < 0 && b.x < 0) || (a.x > kLast && b.x > kLast) || (a.y < 0 && b.y < 0) ||
         (a.y > kLast && b.y > kLast);
}

// At step i the minor axis has moved by i * minor / major rounded half up,
// that is floor((i * minor + major / 2) / major). The first step at which it
// has moved by at least `offset`, for 0 < offset <= minor + 1.
Wide FirstStepMovedBy(Wide offset, std::uint64_t major, std::uint64_t minor) {
  const UnsignedWide needed = static_cast<UnsignedWide>(offset) * major - major / 2;
  return static_cast<Wide>((needed + minor - 1) / minor);
}

// The steps at which both coordinates lie inside the picture.
StepRange ClippedSteps(const LineAxis& major, const LineAxis& minor) {
  const StepRange steps = Intersect(InsideOffsets(major), {0, static_cast<Wide>(major.length) - 1});
  const StepRange moved = Intersect(InsideOffsets(minor), {0, static_cast<Wide>(minor.length)});
  if (moved.first > moved.last) return StepRange{0, -1};
  if (minor.length == 0) return steps;
  const Wide first = moved.first == 0 ? 0 : FirstStepMovedBy(moved.first, major.length, minor.length);
  const Wide last = FirstStepMovedBy(moved.last + 1, major.length, minor.length) - 1;
  return Intersect(steps, {first, last});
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

// Walks the line along its major axis one pixel per step. At step i the
// minor coordinate has moved by i * minor.length / major.length, rounded half
// up, which is kept exactly as a quotient and a remainder. The steps are first
// cut to those inside the picture, exactly, so that lines of any length paint
// the same pixels inside it and the walk itself tests nothing.
void Canvas::DrawLine(PixelPoint from, PixelPoint to) {
  if (IsBeyondOneEdge(from, to)) return;
  const LineAxis along_x = MakeAxis(from.x, to.x);
  const LineAxis along_y = MakeAxis(from.y, to.y);
  const bool x_major = along_x.length >= along_y.length;
  const LineAxis& major = x_major ? along_x : along_y;
  const LineAxis& minor = x_major ? along_y : along_x;
  if (major.length == 0) return;

  const StepRange steps = IsInside(from) && IsInside(to)
                              ? StepRange{0, static_cast<Wide>(major.length) - 1}
                              : ClippedSteps(major, minor);
  if (steps.first > steps.last) return;

  const UnsignedWide start = static_cast<UnsignedWide>(steps.first) * minor.length + major.length / 2;
  const auto moved = static_cast<Wide>(start / major.length);
  auto remainder = static_cast<std::uint64_t>(start % major.length);
  const auto major_at = static_cast<std::int64_t>(major.start + major.step * steps.first);
  const auto minor_at = static_cast<std::int64_t>(minor.start + minor.step * moved);
  std::uint8_t* pixel = &bits_[x_major ? Index(major_at, minor_at) : Index(minor_at, major_at)];
  const std::ptrdiff_t major_stride = x_major ? major.step : major.step * kStride;
  const std::ptrdiff_t minor_stride = x_major ? minor.step * kStride : minor.step;
  const std::uint64_t wrap = major.length - minor.length;
  for (auto count = static_cast<std::uint64_t>(steps.last - steps.first); ; --count) {
    *pixel = static_cast<std::uint8_t>(Colour::Black);
    if (count == 0) return;
    pixel += major_stride;
    if (remainder >= wrap) {
      remainder -= wrap;
      pixel += minor_stride;
    } else {
      remainder += minor.length;
    }
  }
}

}  // namespace plt
