#include "preview_state.h"

#include <gtest/gtest.h>

namespace plt {
namespace {

TEST(ApplyPanStepTest, StepsOneOffsetWithinTheLimit) {
  const struct {
    const char* why;
    std::int32_t offset;  // both offsets before the step
    PanDirection step;
    std::int32_t offset_x;
    std::int32_t offset_y;
  } cases[] = {
      {"no step", 30, PanDirection::kNone, 30, 30},
      {"right", 0, PanDirection::kRight, PanStep, 0},
      {"left", 0, PanDirection::kLeft, -PanStep, 0},
      {"down", 0, PanDirection::kDown, 0, PanStep},
      {"up", 0, PanDirection::kUp, 0, -PanStep},
      {"right, stopped at the limit", 1095, PanDirection::kRight, PanLimit, 1095},
      {"left, at the limit already", -1100, PanDirection::kLeft, -PanLimit, -1100},
      {"down, at the limit already", 1100, PanDirection::kDown, 1100, PanLimit},
      {"up, stopped at the limit", -1095, PanDirection::kUp, -1095, -PanLimit},
      {"back from the limit", 1100, PanDirection::kLeft, 1100 - PanStep, 1100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PreviewState state;
    state.OffsetX = c.offset;
    state.OffsetY = c.offset;
    ApplyPanStep(state, c.step);
    EXPECT_EQ(state.OffsetX, c.offset_x);
    EXPECT_EQ(state.OffsetY, c.offset_y);
  }
}

// The zoom's point is where the pan offsets have moved the drawing to; a
// move of the zoomed drawing has no limit; the whole drawing drops both.
TEST(ZoomTest, ZoomsAboutThePannedPointMovesAndShowsTheWholeDrawing) {
  PreviewState state;
  state.OffsetX = 10;
  state.OffsetY = -20;
  ZoomAbout(state, 2, 110, 30);
  EXPECT_EQ(state.zoom, ZoomedAbout(FitZoom{}, 2, 100, 50));
  MoveZoomed(state, -5000, 7);
  EXPECT_EQ(state.zoom, (FitZoom{2, -100 - 5000, -50 + 7}));
  EXPECT_EQ(state.OffsetX, 10);
  ShowWholeDrawing(state);
  EXPECT_EQ(state.zoom, FitZoom{});
  EXPECT_EQ(state.OffsetX, 0);
  EXPECT_EQ(state.OffsetY, 0);
}

}  // namespace
}  // namespace plt
