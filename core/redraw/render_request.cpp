/*
 * Passes a view's offsets and zoom to FitMapping, without consulting its kind.
 */
#include "render_request.h"

namespace plt {

FitMapping FittedMapping(const RenderView& view, const std::optional<PlotBounds>& drawn, int width, int height) {
  return FitMapping(drawn, view.offset_x, view.offset_y, width, height, view.zoom);
}

}  // namespace plt
