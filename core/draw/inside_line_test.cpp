#include "inside_line.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"
#include "clipped_line.h"
#include "pixel_runs.h"

namespace plt {
namespace {

std::vector<std::uint8_t> WhitePicture() {
  return std::vector<std::uint8_t>(std::size_t{Canvas::kStride} * Canvas::kSize + kRowRunSlack, 0xFF);
}

// Random lines inside the picture: many short ones, many along an axis, many
// touching the last row or column, and some across the whole picture. Each
// round paints a few lines with both ways into white pictures and compares
// every byte, the padding after each row and the slack at the end included.
TEST(InsideLineTest, PaintsThePixelsOfTheClippedLine) {
  std::mt19937_64 random(97531);
  std::uniform_int_distribution<std::int64_t> anywhere(0, Canvas::kSize - 1);
  std::uniform_int_distribution<std::int64_t> delta(-12, 12);
  const auto coordinate = [&]() -> std::int64_t {
    switch (random() % 4) {
      case 0:
        return Canvas::kSize - 1 - static_cast<std::int64_t>(random() % 3);
      case 1:
        return static_cast<std::int64_t>(random() % 3);
      default:
        return anywhere(random);
    }
  };
  const auto clamp = [](std::int64_t c) { return std::clamp<std::int64_t>(c, 0, Canvas::kSize - 1); };
  const auto end_near = [&](const PixelPoint& from) -> PixelPoint {
    switch (random() % 5) {
      case 0:
        return PixelPoint{clamp(from.x + delta(random)), from.y};
      case 1:
        return PixelPoint{from.x, clamp(from.y + delta(random))};
      case 2:
        return PixelPoint{coordinate(), coordinate()};
      default:
        return PixelPoint{clamp(from.x + delta(random)), clamp(from.y + delta(random))};
    }
  };
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> inside = WhitePicture();
    std::vector<std::uint8_t> clipped = WhitePicture();
    for (int i = 0; i < 8; ++i) {
      const PixelPoint from{coordinate(), coordinate()};
      const PixelPoint to = end_near(from);
      if (from == to) continue;
      PaintInsideLine(inside.data(), from, to);
      PaintLineByRule(clipped.data(), from, to);
      ASSERT_EQ(inside, clipped) << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
    }
  }
}

}  // namespace
}  // namespace plt
