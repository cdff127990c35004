/*
 * Feeds short sequences of moves and fills to a fresh DrawnBounds and compares the bounds it ends
 * with. Moves and fills share one list, so that a case can put a fill between two moves and show
 * that the pen position outlasts it.
 */
#include "drawn_bounds.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace plt {
namespace {

TPlotCommand Up(double x, double y) { return TPlotCommand{true, x, y}; }
TPlotCommand Down(double x, double y) { return TPlotCommand{false, x, y}; }

// A move, or a filled area of one ring through these corners.
using Item = std::variant<TPlotCommand, std::vector<PlotPoint>>;

std::optional<PlotBounds> BoundsOf(const std::vector<Item>& items) {
  DrawnBounds bounds;
  for (const Item& item : items) {
    if (const auto* move = std::get_if<TPlotCommand>(&item)) {
      bounds.Move(*move);
      continue;
    }
    const auto& corners = std::get<std::vector<PlotPoint>>(item);
    // A named variable because the area is given its address, which must stay valid during Fill.
    // All corners form one ring: three corners give the size 3, an empty list gives 0.
    const std::uint32_t ring_size = static_cast<std::uint32_t>(corners.size());
    bounds.Fill(FilledArea{corners, {&ring_size, 1}, FillRule::kNonZero});
  }
  // Returned by value: Bounds() refers to a member of the local object, which ends with this
  // function.
  return bounds.Bounds();
}

TEST(DrawnBoundsTest, CoversBothEndsOfEveryPenDownLineAndEveryFilledCorner) {
  const struct {
    const char* why;
    std::vector<Item> items;
    // Nothing drawn is nullopt, which differs from a box of no size: a pen-down move on the spot
    // at (5, 6) expects low and high both (5, 6).
    std::optional<PlotBounds> expected;
  } cases[] = {
      {"no moves draw nothing", {}, std::nullopt},
      {"pen-up moves draw nothing", {Up(100, 100), Up(-5, 7)}, std::nullopt},
      {"a line from the pen-up point", {Up(100, 100), Down(200, 300)}, PlotBounds{{100, 100}, {200, 300}}},
      {"the first line starts at the origin", {Down(2400, -10)}, PlotBounds{{0, -10}, {2400, 0}}},
      {"a pen-up point left without drawing",
       {Up(1e9, -1e9), Up(10, 10), Down(20, 20), Up(-1e9, 1e9)},
       PlotBounds{{10, 10}, {20, 20}}},
      {"a pen-down move to where the pen stands", {Up(5, 6), Down(5, 6)}, PlotBounds{{5, 6}, {5, 6}}},
      {"every line of a polyline", {Up(0, 0), Down(10, 0), Down(-3, 4), Down(2, -8)}, PlotBounds{{-3, -8}, {10, 4}}},
      {"filled corners", {std::vector<PlotPoint>{{-5, 3}, {7, -2}, {1, 9}}}, PlotBounds{{-5, -2}, {7, 9}}},
      {"an area of no corners", {std::vector<PlotPoint>{}}, std::nullopt},
      {"filling moves no pen",
       {Up(10, 10), std::vector<PlotPoint>{{50, 50}}, Down(20, 20)},
       PlotBounds{{10, 10}, {50, 50}}},
      {"huge coordinates", {Up(-1e308, 1e300), Down(1e308, -1e308)}, PlotBounds{{-1e308, -1e308}, {1e308, 1e300}}},
  };
  for (const auto& c : cases) {
    // Exact equality holds even at 1e308, since the bounds are picked from the input coordinates
    // by min and max, without arithmetic.
    EXPECT_EQ(BoundsOf(c.items), c.expected) << c.why;
  }
}

}  // namespace
}  // namespace plt
