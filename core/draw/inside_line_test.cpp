#include "inside_line.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clipped_line.h"
#include "picture_geometry.h"
#include "pixel_runs.h"

namespace plt {
namespace {

std::vector<std::uint8_t> WhitePicture(const PixelGrid& grid) {
  return std::vector<std::uint8_t>(grid.Bytes() + kRowRunSlack, 0xFF);
}

// Random lines inside the picture: many short ones, many along an axis, many
// touching the last row or column, and some across the whole picture. Each
// round paints a few lines with both ways into white pictures and compares
// every byte, the padding after each row and the slack at the end included.
// The fixed view's picture, and one whose rows are not a multiple of 4
// pixels long and taller than wide.
TEST(InsideLineTest, PaintsThePixelsOfTheClippedLine) {
  std::mt19937_64 random(97531);
  std::uniform_int_distribution<std::int64_t> delta(-12, 12);
  for (const PixelGrid grid : {PixelGrid{}, PixelGrid::Of(61, 203)}) {
    SCOPED_TRACE(std::to_string(grid.width) + " x " + std::to_string(grid.height));
    const auto coordinate = [&](std::int64_t last) -> std::int64_t {
      switch (random() % 4) {
        case 0:
          return last - static_cast<std::int64_t>(random() % 3);
        case 1:
          return static_cast<std::int64_t>(random() % 3);
        default:
          return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(last + 1));
      }
    };
    const auto point = [&] { return PixelPoint{coordinate(grid.LastX()), coordinate(grid.LastY())}; };
    const auto end_near = [&](const PixelPoint& from) -> PixelPoint {
      const auto near = [&](std::int64_t c, std::int64_t last) {
        return std::clamp<std::int64_t>(c + delta(random), 0, last);
      };
      switch (random() % 5) {
        case 0:
          return PixelPoint{near(from.x, grid.LastX()), from.y};
        case 1:
          return PixelPoint{from.x, near(from.y, grid.LastY())};
        case 2:
          return point();
        default:
          return PixelPoint{near(from.x, grid.LastX()), near(from.y, grid.LastY())};
      }
    };
    for (int round = 0; round < 2000; ++round) {
      std::vector<std::uint8_t> inside = WhitePicture(grid);
      std::vector<std::uint8_t> clipped = WhitePicture(grid);
      for (int i = 0; i < 8; ++i) {
        const PixelPoint from = point();
        const PixelPoint to = end_near(from);
        if (from == to) continue;
        const auto ink = static_cast<std::uint8_t>(i);  // black, then inks of other colours
        PaintInsideLine(inside.data(), grid.stride, from, to, ink);
        PaintLineByRule(clipped.data(), from, to, grid, ink);
        ASSERT_EQ(inside, clipped) << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace plt
