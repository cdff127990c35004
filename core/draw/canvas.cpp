#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "clipped_line.h"
#include "inside_line.h"
#include "pixel_runs.h"

namespace plt {
namespace {

static_assert(static_cast<std::uint8_t>(Colour::kBlack) == 0, "lines are painted with byte 0");

}  // namespace

// The slack after the last row lets a row run end on the last pixel, and
// holds the byte that LineTo writes when it paints nothing.
static_assert(kRowRunSlack >= 1);
Canvas::Canvas()
    : bits_(static_cast<std::size_t>(kStride) * kSize + kRowRunSlack, static_cast<std::uint8_t>(Colour::kWhite)) {}

void Canvas::FillRow(std::int64_t y, std::int64_t from_x, std::int64_t to_x) {
  from_x = std::max<std::int64_t>(from_x, 0);
  to_x = std::min<std::int64_t>(to_x, kLastPixel);
  if (from_x > to_x) return;
  std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(Index(from_x, y)),
            bits_.begin() + static_cast<std::ptrdiff_t>(Index(to_x, y)) + 1, static_cast<std::uint8_t>(brush_));
}

void Canvas::Polygon(std::span<const PixelPoint> corners) {
  std::vector<long double> crossings;
  for (std::int64_t y = 0; y <= kLastPixel; ++y) {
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

// A byte is black or white, so a bitwise and keeps every black byte of both.
void Canvas::AddBlackOf(const Canvas& other) {
  std::transform(bits_.begin(), bits_.end(), other.bits_.begin(), bits_.begin(), std::bit_and<>());
}

void Canvas::DrawLine(std::uint8_t* bits, PixelPoint from, PixelPoint to) {
  if (IsInside(from) && IsInside(to)) {
    PaintInsideLine(bits, from, to);
  } else {
    PaintLineByRule(bits, from, to);
  }
}

}  // namespace plt
