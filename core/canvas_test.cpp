/*
 * Checks which pixels Canvas turns black for lines and polygons. Each line goes onto a fresh
 * canvas, and its black pixels are compared with pixels stated directly or with a slow reference
 * that walks every step. Lines near the 64-bit limits need stated pixels, as walking them would
 * take far too long. The polygon test draws twice on one canvas, its second half relying on the
 * first having blackened it.
 */
#include "canvas.h"

#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "pixels.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::Pixels;
using testing::PixelRun;
using testing::Sorted;

// The pen must reach the exact end asked for even when the line is clipped or paints nothing, so
// every line drawn here checks that too.
Pixels DrawLine(PixelPoint from, PixelPoint to) {
  Canvas canvas;
  canvas.MoveTo(from);
  canvas.LineTo(to);
  EXPECT_EQ(canvas.PenPosition(), to);
  return BlackPixels(canvas);
}

// The line's pixels by their definition: step i along the longer axis moves
// the other axis by i * short / long, rounded half up; the end is left out.
Pixels ReferenceLine(PixelPoint from, PixelPoint to) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
  Pixels line;
  for (std::int64_t i = 0; i < length; ++i) {
    const auto along = [&](std::int64_t start, std::int64_t delta) {
      // Doubling both terms keeps the half exact in integers: from (0,0) to (1,2), step 1 moves x
      // by (2*1*1 + 2) / 4 = 1. On the longer axis this gives i itself. The sign is applied
      // afterwards, so halves round away from the start in either direction.
      const std::int64_t moved = (2 * i * std::abs(delta) + length) / (2 * length);
      return start + (delta < 0 ? -moved : moved);
    };
    const PixelPoint p{along(from.x, dx), along(from.y, dy)};
    if (p.x >= 0 && p.x < Canvas::kSize && p.y >= 0 && p.y < Canvas::kSize) line.push_back(p);
  }
  return Sorted({line});
}

TEST(CanvasTest, StartsWhiteWithThePenAtTheOrigin) {
  Canvas canvas;
  EXPECT_TRUE(BlackPixels(canvas).empty());
  EXPECT_EQ(canvas.PenPosition(), (PixelPoint{0, 0}));
}

TEST(CanvasTest, LinesPaintTheirStartAndNotTheirEnd) {
  const struct {
    const char* why;
    PixelPoint from;
    PixelPoint to;
    Pixels expected;
  } cases[] = {
      {"horizontal", {20, 250}, {120, 250}, PixelRun(20, 250, 119, 250)},
      {"vertical up", {120, 250}, {120, 150}, PixelRun(120, 151, 120, 250)},
      {"leftwards", {5, 0}, {1, 0}, PixelRun(2, 0, 5, 0)},
      {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {"steep, a half rounds up", {0, 0}, {1, 2}, {{0, 0}, {1, 1}}},
      {"steep thirds", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
      {"empty", {7, 7}, {7, 7}, {}},
      {"ends on the last pixel", {500, 504}, {504, 504}, PixelRun(500, 504, 503, 504)},
      {"ends past the picture", {500, 504}, {520, 504}, PixelRun(500, 504, 504, 504)},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawLine(c.from, c.to), Sorted({c.expected})) << c.why;
}

TEST(CanvasTest, ClippingKeepsThePixelsInsideThePicture) {
  std::mt19937_64 random(12345);
  std::uniform_int_distribution<std::int64_t> coordinate(-1500, 2000);
  for (int i = 0; i < 3000; ++i) {
    const PixelPoint from{coordinate(random), coordinate(random)};
    const PixelPoint to{coordinate(random), coordinate(random)};
    ASSERT_EQ(DrawLine(from, to), ReferenceLine(from, to))
        << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
  }
}

TEST(CanvasTest, DrawsLinesWithFarAwayEndsWithoutWrapping) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Ends at -2^62 and 2^62 lie 2^63 apart, one more than a signed 64-bit length can hold.
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  // A row across the whole 64-bit range.
  EXPECT_EQ(DrawLine({-kFar, 250}, {kFar, 250}), PixelRun(0, 250, 504, 250));
  // The main diagonal of the 64-bit plane passes through every (i, i).
  Pixels diagonal;
  for (std::int64_t i = 0; i < Canvas::kSize; ++i) diagonal.push_back({i, i});
  // The length is 2^64 - 1, and the clipping multiplies it by offsets of about 2^63, which takes
  // 128 bits.
  EXPECT_EQ(DrawLine({kMin, kMin}, {kMax, kMax}), diagonal);
  // Far right of the picture; cut to 32 bits it would land inside.
  constexpr std::int64_t k2To32 = std::int64_t{1} << 32;
  EXPECT_EQ(DrawLine({k2To32 + 10, 10}, {k2To32 + 20, 10}), Pixels{});
  // The shorter axis has length 0 here, which the clipping must handle before it divides by that
  // length.
  EXPECT_EQ(DrawLine({10, kMax}, {10, kMin}), PixelRun(10, 0, 10, 504));
}

TEST(CanvasTest, PolygonFillsItsInteriorAndKeepsThePen) {
  Canvas canvas;
  canvas.MoveTo({7, 9});
  canvas.SetBrushColour(Colour::Black);
  // All four edges lie outside the picture, so the outline paints nothing and the count tests the
  // fill alone.
  const PixelPoint beyond[] = {{-2, -2}, {-2, 510}, {635, 510}, {635, -2}};
  canvas.Polygon(beyond);
  EXPECT_EQ(BlackPixels(canvas).size(), std::size_t{Canvas::kSize} * Canvas::kSize);
  EXPECT_EQ(canvas.PenPosition(), (PixelPoint{7, 9}));

  canvas.SetBrushColour(Colour::White);
  const PixelPoint square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  canvas.Polygon(square);
  EXPECT_EQ(canvas.Pixel(15, 15), Colour::White);  // interior
  EXPECT_EQ(canvas.Pixel(11, 11), Colour::White);
  // The fill covers rows and columns 10 to 19, so a black (10,10) shows that the outline is drawn
  // after it.
  for (const auto& [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}, {15, 10}, {10, 15}}) {
    EXPECT_EQ(canvas.Pixel(x, y), Colour::Black) << x << "," << y;  // outline
  }
  EXPECT_EQ(canvas.Pixel(9, 15), Colour::Black);  // outside keeps the old colour
}

}  // namespace
}  // namespace plt
