#include "preview_state.h"

#include <algorithm>

namespace plt {
namespace {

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

}  // namespace plt
