/*
 * Draws on fresh canvases of several shapes and compares the black pixels with lists worked out
 * independently, either written by hand as runs and rectangles or computed from the definition of
 * a line. ReferenceLine walks each step of a line with near ends, and FarReferenceLine visits only
 * the picture's own rows or columns, in 128 bits, for ends anywhere. The lists are compared
 * element by element, so expected pixels must stand in the order that BlackPixels gives. Tests
 * that draw with a pen also check where it stands afterwards.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "pixels.h"

namespace plt {
namespace {

using testing::BlackPixels;
using testing::PixelRun;
using testing::Pixels;
using testing::Sorted;

// The sizes of pictures that lines are clipped to: the fixed view's, and
// others wider than tall, taller than wide, the least and a large one.
struct PictureShape {
  int width;
  int height;
};
// The first shape is the default of the helpers below, and tests with fixed coordinates such as
// (504, 504) rely on its being the 505 x 505 picture.
constexpr PictureShape kShapes[] = {{PictureSize, PictureSize}, {64, 17}, {17, 64}, {1, 1}, {1203, 801}};

// Uses a new canvas for each line, so that nothing painted earlier can hide a missing pixel or add
// one.
Pixels DrawLine(PixelPoint from, PixelPoint to, PictureShape shape = kShapes[0]) {
  Canvas canvas(shape.width, shape.height);
  canvas.MoveTo(from);
  canvas.LineTo(to);
  EXPECT_EQ(canvas.PenPosition(), to);
  return BlackPixels(canvas);
}

// The line's pixels by their definition: step i along the longer axis moves
// the other axis by i * short / long, rounded half up; the end is left out.
Pixels ReferenceLine(PixelPoint from, PixelPoint to, PictureShape shape = kShapes[0]) {
  // Plain 64-bit arithmetic: the ends must be near enough for 2 * i * |delta| to fit.
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
  Pixels line;
  // A line that ends where it starts has length 0, so the loop does not run and nothing is divided
  // by zero.
  for (std::int64_t i = 0; i < length; ++i) {
    const auto along = [&](std::int64_t start, std::int64_t delta) {
      // Adding `length` before dividing by 2 * length rounds to the nearest whole step. From (0,
      // 0) to (1, 2), step 1 moves x by (2 * 1 * 1 + 2) / 4 = 1, which gives (1, 1). On the longer
      // axis the result is i itself. The sign is applied after rounding, so a half moves away from
      // the start in either direction.
      const std::int64_t moved = (2 * i * std::abs(delta) + length) / (2 * length);
      return start + (delta < 0 ? -moved : moved);
    };
    const PixelPoint p{along(from.x, dx), along(from.y, dy)};
    if (p.x >= 0 && p.x < shape.width && p.y >= 0 && p.y < shape.height) line.push_back(p);
  }
  return Sorted({line});
}

TEST(CanvasTest, StartsWhiteWithThePenAtTheOrigin) {
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    const Canvas canvas(shape.width, shape.height);
    EXPECT_EQ(canvas.Width(), shape.width);
    EXPECT_EQ(canvas.Height(), shape.height);
    // Together the three checks allow one value, the width rounded up to a multiple of four: 505
    // gives 508, 17 gives 20 and 64 stays 64.
    EXPECT_EQ(canvas.Stride() % 4, 0);
    EXPECT_GE(canvas.Stride(), shape.width);
    EXPECT_LT(canvas.Stride(), shape.width + 4);
    EXPECT_TRUE(BlackPixels(canvas).empty());
    EXPECT_EQ(canvas.PenPosition(), (PixelPoint{0, 0}));
  }
  EXPECT_EQ(Canvas().Width(), 505);
  EXPECT_EQ(Canvas().Height(), 505);
}

TEST(CanvasTest, LinesPaintTheirStartAndNotTheirEnd) {
  const struct {
    const char* why;
    PixelPoint from;
    PixelPoint to;
    // PixelRun names its first and last pixel, both included, so the end of a line is missing from
    // its run: x = 120 in the first case, and y = 150 in the one going up, whose run is written
    // from the top.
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
  // Wider than each shape on all sides, so lines start, end or pass outside as well as inside. The
  // fixed seed repeats the same lines on each run with the same library.
  std::uniform_int_distribution<std::int64_t> coordinate(-1500, 2000);
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    for (int i = 0; i < 1000; ++i) {
      const PixelPoint from{coordinate(random), coordinate(random)};
      const PixelPoint to{coordinate(random), coordinate(random)};
      ASSERT_EQ(DrawLine(from, to, shape), ReferenceLine(from, to, shape))
          << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
    }
  }
}

// Short lines in every direction, many of them along the last row and column,
// where a run of a row ends at the end of the picture's bytes.
TEST(CanvasTest, ShortLinesPaintTheirPixelsAndNoOthers) {
  std::mt19937_64 random(2468);
  std::uniform_int_distribution<std::int64_t> delta(-40, 40);
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    const auto near_the_end = [&](int size) -> std::int64_t {
      // About a third of the picks fall in the last three rows or columns, the others anywhere in
      // the picture.
      const std::int64_t at = random() % 3 == 0 ? size - 1 - static_cast<std::int64_t>(random() % 3)
                                                : static_cast<std::int64_t>(random() % static_cast<unsigned>(size));
      // On the 1 x 1 picture the pick near the end can be -1 or -2, which is brought back to 0.
      return std::max<std::int64_t>(at, 0);
    };
    for (int i = 0; i < 5000; ++i) {
      const PixelPoint from{near_the_end(shape.width), near_the_end(shape.height)};
      // Dividing the x part by 1 to 8 favours steep lines: with 8 it is at most 5 pixels, while y
      // still moves by up to 40.
      const PixelPoint to{from.x + delta(random) / static_cast<int>(1 + random() % 8), from.y + delta(random)};
      ASSERT_EQ(DrawLine(from, to, shape), ReferenceLine(from, to, shape))
          << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
    }
  }
}

// BlackLineTo, the way of a drawing whose pen is black and one pixel wide,
// paints the pixels that LineTo paints in any ink, black whatever the ink:
// lines of one step and longer ones, inside the picture and across it.
TEST(CanvasTest, BlackLinesPaintThePixelsOfLinesInAnyInk) {
  std::mt19937_64 random(97531);
  std::uniform_int_distribution<std::int64_t> step(-1, 1);
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    std::uniform_int_distribution<std::int64_t> x(-40, shape.width + 40);
    std::uniform_int_distribution<std::int64_t> y(-40, shape.height + 40);
    Canvas black(shape.width, shape.height);
    Canvas coloured(shape.width, shape.height);
    // With an ink other than black, LineTo paints the ink's own byte instead of taking its black
    // path, and BlackLineTo has an ink to ignore.
    black.SetInk(Rgb{0, 0, 255});
    coloured.SetInk(Rgb{0, 0, 255});
    for (int i = 0; i < 3000; ++i) {
      // Each line starts where the last one ended, on both canvases, so one wrong pen position
      // would shift the lines after it. Half of the lines move by at most one pixel on each axis,
      // some of them by none.
      const PixelPoint from = black.PenPosition();
      const PixelPoint to = random() % 2 == 0 ? PixelPoint{from.x + step(random), from.y + step(random)}
                                              : PixelPoint{x(random), y(random)};
      black.BlackLineTo(to);
      coloured.LineTo(to);
      ASSERT_EQ(black.PenPosition(), coloured.PenPosition());
    }
    for (int row = 0; row < shape.height; ++row) {
      for (int column = 0; column < shape.width; ++column) {
        // Pixel() hands back the raw byte as a Colour, which for blue need not be one of the two
        // named values, so it is only compared with white.
        const Colour painted = coloured.Pixel(column, row) == Colour::kWhite ? Colour::kWhite : Colour::kBlack;
        ASSERT_EQ(black.Pixel(column, row), painted) << column << "," << row;
      }
    }
  }
}

TEST(CanvasTest, APenTakenOverDrawsAsTheCanvasAndGivesThePenBack) {
  // Covers the kinds of line the pen tells apart: a single step, an empty line at (11, 11), a long
  // one inside, one that leaves the picture, one that comes back into it, and a last step on the
  // diagonal.
  const PixelPoint path[] = {{10, 10}, {11, 11}, {11, 11}, {300, 40}, {-20, 600}, {504, 504}, {503, 503}};
  Canvas by_canvas;
  Canvas by_pen;
  by_canvas.MoveTo({5, 5});
  by_pen.MoveTo({5, 5});
  {
    // The pen writes its position back to the canvas when it is destroyed, so the block must close
    // before PenPosition() is checked.
    Canvas::FixedViewPen pen(by_pen);
    for (const PixelPoint& point : path) {
      by_canvas.LineTo(point);
      pen.LineTo(point);
    }
    by_canvas.MoveTo({7, 8});
    pen.MoveTo({7, 8});
  }
  EXPECT_EQ(BlackPixels(by_pen), BlackPixels(by_canvas));
  EXPECT_EQ(by_pen.PenPosition(), (PixelPoint{7, 8}));
}

// The line's pixels by their definition, for ends anywhere: only the steps
// whose major coordinate lies inside the picture are worked out, in 128 bits.
Pixels FarReferenceLine(PixelPoint from, PixelPoint to, PictureShape shape) {
  using Wide = __int128;
  // Ends can be up to 2^64 - 1 apart, too much for 64 signed bits, so one operand is widened
  // before the subtraction.
  const Wide dx = Wide{to.x} - from.x;
  const Wide dy = Wide{to.y} - from.y;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const Wide major_delta = x_major ? dx : dy;
  const Wide minor_delta = x_major ? dy : dx;
  const Wide major_start = x_major ? from.x : from.y;
  const Wide minor_start = x_major ? from.y : from.x;
  const Wide length = major_delta < 0 ? -major_delta : major_delta;
  const Wide minor_length = minor_delta < 0 ? -minor_delta : minor_delta;
  const int major_size = x_major ? shape.width : shape.height;
  const int minor_size = x_major ? shape.height : shape.width;
  Pixels line;
  // Goes over the picture's columns or rows instead of the line's steps, of which there may be
  // nearly 2^64.
  for (Wide at = 0; at < major_size; ++at) {
    // The step at which the line reaches `at` on its longer axis. Negative means before the start,
    // and `length` or more means at the end or past it. For an empty line this test skips each
    // position, so the division below never sees a zero length.
    const Wide i = major_delta < 0 ? major_start - at : at - major_start;
    if (i < 0 || i >= length) continue;
    // Both factors are below 2^64, so their product fits 128 bits only without a sign. Adding half
    // the length rounds to the nearest: for a line from (0, 0) to (1, 3), steps 1 and 2 give (1 +
    // 1) / 3 = 0 and (2 + 1) / 3 = 1. An odd length has no exact halves, so cutting length / 2
    // down changes nothing.
    const auto moved = static_cast<Wide>((static_cast<unsigned __int128>(i) * minor_length + length / 2) / length);
    const Wide minor_at = minor_start + (minor_delta < 0 ? -moved : moved);
    if (minor_at < 0 || minor_at >= minor_size) continue;
    const auto a = static_cast<std::int64_t>(at);
    const auto b = static_cast<std::int64_t>(minor_at);
    line.push_back(x_major ? PixelPoint{a, b} : PixelPoint{b, a});
  }
  return Sorted({line});
}

TEST(CanvasTest, ClipsLinesWithFarAwayEndsExactly) {
  std::mt19937_64 random(54321);
  std::uniform_int_distribution<int> shift(0, 63);
  std::uniform_int_distribution<std::int64_t> near(-600, 1100);
  std::uniform_int_distribution<std::int64_t> by_an_edge(-12, 12);
  const auto coordinate = [&](int size) {
    // Shifting by 0 to 63 bits spreads the values over all magnitudes, where unshifted numbers
    // would nearly all be huge.
    const std::int64_t far = static_cast<std::int64_t>(random() >> shift(random));
    switch (random() % 4) {
      case 0:
        return near(random);
      case 1:
        // Within 12 pixels of either side of the picture, 0 or `size`, where an error of one pixel
        // in the clipping would show.
        return by_an_edge(random) + (random() % 2 == 0 ? 0 : size);
      case 2:
        return far;
      default:
        return -far;
    }
  };
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    for (int i = 0; i < 4000; ++i) {
      const PixelPoint from{coordinate(shape.width), coordinate(shape.height)};
      const PixelPoint to{coordinate(shape.width), coordinate(shape.height)};
      ASSERT_EQ(DrawLine(from, to, shape), FarReferenceLine(from, to, shape))
          << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
    }
  }
}

TEST(CanvasTest, DrawsLinesWithFarAwayEndsWithoutWrapping) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // From -2^62 to 2^62 is a distance of 2^63, one more than a signed 64-bit integer holds.
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  // A row across the whole 64-bit range.
  EXPECT_EQ(DrawLine({-kFar, 250}, {kFar, 250}), PixelRun(0, 250, 504, 250));
  // The main diagonal of the 64-bit plane passes through every (i, i).
  Pixels diagonal;
  for (std::int64_t i = 0; i < PictureSize; ++i) diagonal.push_back({i, i});
  EXPECT_EQ(DrawLine({kMin, kMin}, {kMax, kMax}), diagonal);
  // Far right of the picture; cut to 32 bits it would land inside.
  constexpr std::int64_t k2To32 = std::int64_t{1} << 32;
  // Without its upper half, 2^32 + 10 would be 10, a pixel of the picture.
  EXPECT_EQ(DrawLine({k2To32 + 10, 10}, {k2To32 + 20, 10}), Pixels{});
  EXPECT_EQ(DrawLine({10, kMax}, {10, kMin}), PixelRun(10, 0, 10, 504));
}

TEST(CanvasTest, PolygonFillsItsInteriorAndKeepsThePen) {
  Canvas canvas;
  canvas.MoveTo({7, 9});
  canvas.SetBrushColour(Colour::kBlack);
  // Reaches past the picture on all four sides, so the outline falls outside and the black pixels
  // come from the brush alone.
  const PixelPoint beyond[] = {{-2, -2}, {-2, 510}, {635, 510}, {635, -2}};
  canvas.Polygon(beyond);
  EXPECT_EQ(BlackPixels(canvas).size(), std::size_t{PictureSize} * PictureSize);
  EXPECT_EQ(canvas.PenPosition(), (PixelPoint{7, 9}));

  canvas.SetBrushColour(Colour::kWhite);
  const PixelPoint square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  canvas.Polygon(square);
  EXPECT_EQ(canvas.Pixel(15, 15), Colour::kWhite);  // interior
  EXPECT_EQ(canvas.Pixel(11, 11), Colour::kWhite);
  // The fill whitens columns and rows 10 to 19, so (10, 10), (15, 10) and (10, 15) are black again
  // only because the outline is drawn after it. The corners at 20 lie outside the fill.
  for (const auto& [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}, {15, 10}, {10, 15}}) {
    EXPECT_EQ(canvas.Pixel(x, y), Colour::kBlack) << x << "," << y;  // outline
  }
  EXPECT_EQ(canvas.Pixel(9, 15), Colour::kBlack);  // outside keeps the old colour
}

// Areas by their rings; pixels by the rectangles they make up, left and top
// edges inside, right and bottom edges outside.
TEST(CanvasTest, FillAreaPaintsTheInsideByItsRule) {
  using enum FillRule;
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const Pixels square = Sorted({PixelRun(10, 10, 19, 19)});
  // A square of pixels 10 to 29 with a hole of 15 to 24, as four rectangles that do not overlap,
  // so that each pixel is listed once.
  const Pixels frame =
      Sorted({PixelRun(10, 10, 29, 14), PixelRun(10, 25, 29, 29), PixelRun(10, 15, 14, 24), PixelRun(25, 15, 29, 24)});
  constexpr std::int64_t kLastPixel = PictureSize - 1;
  const Pixels picture = Sorted({PixelRun(0, 0, kLastPixel, kLastPixel)});
  // In row 15 the shapes with a hole have edges at x = 10, 15, 25 and 30. Even-odd paints 10 to 14
  // and 25 to 29. With non-zero, a hole wound the same way gives the windings -1, -2, -1, 0, so 10
  // to 29 is filled; wound the other way it gives -1, 0, -1, 0 and stays open.
  const struct {
    const char* why;
    std::vector<PixelPoint> corners;
    std::vector<std::uint32_t> ring_sizes;
    FillRule rule;
    Pixels expected;
  } cases[] = {
      {"square", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, {4}, kEvenOdd, square},
      {"square, non-zero", {{10, 20}, {20, 20}, {20, 10}, {10, 10}}, {4}, kNonZero, square},
      {"hole, even-odd",
       {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {15, 15}, {25, 15}, {25, 25}, {15, 25}},
       {4, 4},
       kEvenOdd,
       frame},
      {"hole wound the same way, non-zero: filled",
       {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {15, 15}, {25, 15}, {25, 25}, {15, 25}},
       {4, 4},
       kNonZero,
       Sorted({PixelRun(10, 10, 29, 29)})},
      {"hole wound the other way, non-zero",
       {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {15, 15}, {15, 25}, {25, 25}, {25, 15}},
       {4, 4},
       kNonZero,
       frame},
      {"square wound twice, even-odd: empty",
       {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 20}, {10, 20}},
       {8},
       kEvenOdd,
       {}},
      {"square wound twice, non-zero",
       {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 20}, {10, 20}},
       {8},
       kNonZero,
       square},
      {"rings far right and far left",
       {{kFar, 10}, {kFar + 9, 10}, {kFar, 20}, {-kFar, 10}, {-kFar + 9, 10}, {-kFar, 20}},
       {3, 3},
       kNonZero,
       {}},
      {"rings above and below",
       {{10, -kFar}, {20, -kFar}, {20, -5}, {10, kFar}, {20, kFar}, {20, 600}},
       {3, 3},
       kEvenOdd,
       {}},
      {"huge square", {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}, {4}, kEvenOdd, picture},
      {"the whole 64-bit plane", {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, {4}, kNonZero, picture},
      {"a huge triangle cut by the diagonal x = y: row y keeps x < y",
       {{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}},
       {3},
       kEvenOdd,
       [] {
         Pixels all;
         // Row 0 has no pixel with x < 0, so the rows start at 1. They are added from top to
         // bottom, and the list is not sorted afterwards.
         for (std::int64_t y = 1; y <= kLastPixel; ++y) {
           const Pixels row = PixelRun(0, y, y - 1, y);
           all.insert(all.end(), row.begin(), row.end());
         }
         return all;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Canvas canvas;
    canvas.MoveTo({7, 9});
    canvas.FillArea(c.corners, c.ring_sizes, c.rule);
    EXPECT_EQ(BlackPixels(canvas), c.expected);
    EXPECT_EQ(canvas.PenPosition(), (PixelPoint{7, 9}));
  }
}

// An area reaching past the right and bottom sides of pictures of other
// sizes is cut at them; one covering the plane fills every pixel.
TEST(CanvasTest, FillAreaKeepsToAPictureOfAnySize) {
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  const PixelPoint whole_plane[] = {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
  const PixelPoint over_the_corner[] = {{10, 5}, {kFar, 5}, {kFar, kFar}, {10, kFar}};
  const std::uint32_t ring[] = {4};
  for (const PictureShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    Canvas canvas(shape.width, shape.height);
    canvas.FillArea(over_the_corner, ring, FillRule::kEvenOdd);
    // The area starts at (10, 5), so the 1 x 1 picture gets nothing. In the others it runs to the
    // last column and row.
    const Pixels corner =
        shape.width > 10 && shape.height > 5 ? PixelRun(10, 5, shape.width - 1, shape.height - 1) : Pixels{};
    EXPECT_EQ(BlackPixels(canvas), Sorted({corner}));
    // Painted over the first area on the same canvas, since only the final count matters: width
    // times height black pixels.
    canvas.FillArea(whole_plane, ring, FillRule::kNonZero);
    EXPECT_EQ(BlackPixels(canvas).size(), std::size_t{static_cast<unsigned>(shape.width * shape.height)});
  }
}

// A pentagram crosses itself: its middle is wound twice.
TEST(CanvasTest, FillAreaTellsTheRulesApartOnAStar) {
  const PixelPoint star[] = {{100, 10}, {153, 172}, {15, 72}, {185, 72}, {47, 172}};
  const std::uint32_t ring[] = {5};
  const struct {
    FillRule rule;
    Colour middle;
  } cases[] = {{FillRule::kEvenOdd, Colour::kWhite}, {FillRule::kNonZero, Colour::kBlack}};
  // Row 100 crosses the star at about x = 53.6, 70.6, 129.4 and 146.4, with windings -1, -2, -1
  // and 0 after each. At x = 100 the winding is -2: even, so white by even-odd, but not zero, so
  // black by the other rule.
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.FillArea(star, ring, c.rule);
    EXPECT_EQ(canvas.Pixel(100, 100), c.middle);
    EXPECT_EQ(canvas.Pixel(100, 40), Colour::kBlack);   // the top point, wound once
    EXPECT_EQ(canvas.Pixel(100, 180), Colour::kWhite);  // between the feet
  }
}

// A wide line paints the pixels whose centres lie within half its width of
// the segment, in the ink, wherever its ends lie; the pen goes to its end.
TEST(CanvasTest, WideLinesPaintThePixelsWithinHalfTheirWidth) {
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  // A centre exactly half the width away counts. The dot of width 2 therefore paints its four
  // neighbours at distance 1 but not the corners at about 1.41. The far diagonal through the
  // picture is x + y = 7, where the same width takes in x + y from 6 to 8, hence pixels 4 to 6 in
  // row 2.
  const struct {
    const char* what;
    PixelPoint from;
    PixelPoint to;
    double width;
    Pixels painted;
  } cases[] = {
      {"along a row, round ends",
       {2, 3},
       {5, 3},
       3,
       Sorted({PixelRun(1, 2, 6, 2), PixelRun(1, 3, 6, 3), PixelRun(1, 4, 6, 4)})},
      {"a dot", {3, 3}, {3, 3}, 2, Sorted({PixelRun(3, 2, 3, 2), PixelRun(2, 3, 4, 3), PixelRun(3, 4, 3, 4)})},
      {"a diagonal",
       {0, 0},
       {2, 2},
       2,
       Sorted({PixelRun(0, 0, 1, 0), PixelRun(0, 1, 2, 1), PixelRun(1, 2, 3, 2), PixelRun(2, 3, 2, 3)})},
      {"from far away across a row",
       {-kFar, 5},
       {kFar, 5},
       2,
       Sorted({PixelRun(0, 4, 7, 4), PixelRun(0, 5, 7, 5), PixelRun(0, 6, 7, 6)})},
      {"far beyond the picture", {-kFar, -kFar}, {-kFar, kFar}, 1000, {}},
      // From (-2^62, 2^62 - 8) to (2^62, -2^62 - 8): the diagonal through (0, -8) and (8, -16), beyond the top.
      {"a far diagonal above the picture", {-kFar, kFar - 8}, {kFar, -kFar - 8}, 4, {}},
      {"a far diagonal through the picture",
       {-kFar, kFar + 7},
       {kFar, -kFar + 7},
       2,
       Sorted({PixelRun(6, 0, 7, 0), PixelRun(5, 1, 7, 1), PixelRun(4, 2, 6, 2), PixelRun(3, 3, 5, 3),
               PixelRun(2, 4, 4, 4), PixelRun(1, 5, 3, 5), PixelRun(0, 6, 2, 6), PixelRun(0, 7, 1, 7)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(8, 8);
    canvas.MoveTo(c.from);
    canvas.SetInk(Rgb{0, 0, 0});
    canvas.WideLineTo(c.to, c.width);
    EXPECT_EQ(BlackPixels(canvas), c.painted);
    EXPECT_EQ(canvas.PenPosition(), c.to);
  }
  Canvas coloured(8, 8);
  coloured.SetInk(Rgb{0, 0, 255});
  coloured.WideLineTo(PixelPoint{4, 4}, 2);
  // The pen started at the origin, so (2, 2) lies on the segment itself. The colour is read back
  // through the palette.
  EXPECT_EQ(coloured.PixelColour(2, 2), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace plt
