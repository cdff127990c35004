/*
 * Draws lines and filled areas as ink bytes into the canvas's pixel buffer. Fills and wide lines
 * arrive as runs of rows from ForEachInsideRun and ForEachWideLineRun and end in FillRow, while
 * thin lines go to one of two painters, depending on whether both ends lie inside the picture.
 */
#include "canvas.h"

#include <algorithm>
#include <functional>

#include "area_runs.h"
#include "clipped_line.h"
#include "inside_line.h"
#include "pixel_runs.h"
#include "wide_line.h"

namespace plt {
namespace {

// A line whose ends differ; inlined where `grid` and `ink` are constants, so
// that the painting works with the constants' numbers.
template <typename Ink>
inline void PaintLineOn(std::uint8_t* bits, const PixelGrid& grid, PixelPoint from, PixelPoint to, Ink ink) {
  // The picture is a rectangle, so a line with both ends inside never leaves it and needs no
  // clipping.
  if (grid.Contains(from) && grid.Contains(to)) {
    PaintInsideLine(bits, grid.stride, from, to, ink);
  } else {
    PaintLineByRule(bits, from, to, grid, ink);
  }
}

}  // namespace

// The slack after the last row lets a row run end on the last pixel.
Canvas::Canvas(int width, int height)
    : grid_(PixelGrid::Of(width, height)),
      bits_(kBytesBefore + grid_.Bytes() + kRowRunSlack, static_cast<std::uint8_t>(Colour::kWhite)) {}

void Canvas::FillRow(std::int64_t y, std::int64_t from_x, std::int64_t to_x, std::uint8_t ink) {
  // Both ends are inclusive, and a run wholly beside the picture ends up with from_x above to_x.
  // Only x is clipped: y must already be a row of the picture.
  from_x = std::max<std::int64_t>(from_x, 0);
  to_x = std::min<std::int64_t>(to_x, grid_.LastX());
  if (from_x > to_x) return;
  std::fill(Pixels() + Index(grid_, from_x, y), Pixels() + Index(grid_, to_x, y) + 1, ink);
}

void Canvas::FillRings(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule,
                       std::uint8_t ink) {
  ForEachInsideRun(
      corners, ring_sizes, rule, grid_,
      [this, ink](std::int64_t y, std::int64_t from_x, std::int64_t to_x) { FillRow(y, from_x, to_x, ink); });
}

void Canvas::Polygon(std::span<const PixelPoint> corners) {
  const std::uint32_t ring_size[] = {static_cast<std::uint32_t>(corners.size())};
  FillRings(corners, ring_size, FillRule::kEvenOdd, static_cast<std::uint8_t>(brush_));
  const PixelPoint pen = pen_;
  if (!corners.empty()) {
    // Starting at the last corner makes the first line close the ring. Each line leaves out its
    // end pixel, which the next one paints as its start.
    pen_ = corners.back();
    for (const PixelPoint& corner : corners) LineTo(corner);
  }
  pen_ = pen;
}

void Canvas::FillArea(std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes, FillRule rule) {
  FillRings(corners, ring_sizes, rule, ink_);
}

std::int64_t Canvas::WideLineTo(PixelPoint point, double width) {
  const std::int64_t rows = ForEachWideLineRun(
      pen_, point, width, grid_,
      [this](std::int64_t y, std::int64_t from_x, std::int64_t to_x) { FillRow(y, from_x, to_x, ink_); });
  pen_ = point;
  return rows;
}

// A byte is black or white, so a bitwise and keeps every black byte of both.
void Canvas::AddBlackOf(const Canvas& other) {
  // Reads as many bytes of `other` as this picture has, so the sizes must match.
  std::transform(bits_.begin(), bits_.end(), other.bits_.begin(), bits_.begin(), std::bit_and<>());
}

template <typename Ink>
void Canvas::DrawLine(std::uint8_t* bits, const PixelGrid& grid, PixelPoint from, PixelPoint to, Ink ink) {
  PaintLineOn(bits, grid, from, to, ink);
}

// The template's body is visible only here, so the two inks that LineTo uses are instantiated for
// callers of the header.
template void Canvas::DrawLine(std::uint8_t*, const PixelGrid&, PixelPoint, PixelPoint, BlackInk);
template void Canvas::DrawLine(std::uint8_t*, const PixelGrid&, PixelPoint, PixelPoint, std::uint8_t);

void Canvas::DrawFixedViewLine(std::uint8_t* bits, PixelPoint from, PixelPoint to) {
  PaintLineOn(bits, kFixedViewGrid, from, to, BlackInk{});
}

}  // namespace plt
