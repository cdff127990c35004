/*
 * Changes the pan offsets and the zoom in place; ViewOf then gathers both for a redraw. Pan steps
 * are clamped, moves of the zoomed drawing are not. The offsets apply after the zoom.
 */
#include "preview_state.h"

#include <algorithm>

namespace plt {
namespace {

// Applied to the stepped value: 1095 + 10 stops at 1100.
std::int32_t Clamp(std::int32_t offset) { return std::clamp(offset, -PanLimit, PanLimit); }

}  // namespace

void ApplyPanStep(PreviewState& state, PanDirection step) {
  switch (step) {
    case PanDirection::kNone:
      break;
    case PanDirection::kLeft:
      state.OffsetX = Clamp(state.OffsetX - PanStep);
      break;
    case PanDirection::kRight:
      state.OffsetX = Clamp(state.OffsetX + PanStep);
      break;
    case PanDirection::kUp:
      state.OffsetY = Clamp(state.OffsetY - PanStep);
      break;
    case PanDirection::kDown:
      state.OffsetY = Clamp(state.OffsetY + PanStep);
      break;
  }
}

// The offsets are taken off first: under offsets (10, -20), picture point (110, 30) is (100, 50)
// to the zoom.
void ZoomAbout(PreviewState& state, double factor, double x, double y) {
  state.zoom = ZoomedAbout(state.zoom, factor, x - state.OffsetX, y - state.OffsetY);
}

void MoveZoomed(PreviewState& state, double dx, double dy) {
  state.zoom.shift_x += dx;
  state.zoom.shift_y += dy;
}

void ShowWholeDrawing(PreviewState& state) {
  state.OffsetX = 0;
  state.OffsetY = 0;
  state.zoom = FitZoom{};
}

RenderView ViewOf(const PreviewState& state) {
  return RenderView{state.view, state.OffsetX, state.OffsetY, state.zoom};
}

// Built from ViewOf, as a redraw's request is, so both use the same offsets and zoom.
FitMapping FittedMapping(const PreviewState& state, const std::optional<PlotBounds>& drawn, int width, int height) {
  return FittedMapping(ViewOf(state), drawn, width, height);
}

}  // namespace plt
