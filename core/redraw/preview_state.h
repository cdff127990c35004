// The view state of the window's handlers: the file shown, how it is read,
// the page, the view, the pan offsets and the fitted view's zoom, the last
// redraw's result, and the rules of a pan step and a zoom.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fit_mapping.h"
#include "plot_access.h"
#include "plot_bounds.h"
#include "plot_reader.h"
#include "render_request.h"

namespace plt {

inline constexpr int PanStep = 10;     // pixels per pan click
inline constexpr int PanLimit = 1100;  // largest pan offset, either sign

// The pan step a redraw applies after opening the file.
enum class PanDirection { kNone, kLeft, kRight, kUp, kDown };

struct PreviewState {
  std::string PlotPath;  // the file shown, empty when none
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  FitZoom zoom;         // of the fitted view, before the offsets
  PlotReader reader{};  // how the file is read; the file's choice unless another is given
  int page = 1;         // the page drawn, 1 for the first
  PreviewView view = PreviewView::kFixed;
  PlotAccess access;  // how each pass gets the bytes of PlotPath
  // The last redraw's result: none from the start of a redraw until its
  // first pass has ended, then what that found (the measure, the pages),
  // and once the second pass has drawn the whole file, what that found (the
  // sides reached, whether it drew simplified, whether it drew anything).
  std::optional<RenderResult> measured;
};

// The view of the state's picture.
RenderView ViewOf(const PreviewState& state);

// Moves the offsets one PanStep in `step`'s direction, holding them within
// +-PanLimit; kNone leaves them.
void ApplyPanStep(PreviewState& state, PanDirection step);

// Zooms the fitted view by `factor` about the picture position (x, y), the
// offsets' pan included (ZoomedAbout).
void ZoomAbout(PreviewState& state, double factor, double x, double y);

// Moves the zoomed drawing by (dx, dy) pixels, without limit.
void MoveZoomed(PreviewState& state, double dx, double dy);

// The whole drawing again: no zoom, no pan.
void ShowWholeDrawing(PreviewState& state);

// The fitted view's mapping of what is drawn, `drawn`, into a picture of
// `width` x `height` pixels under the state's zoom and offsets.
FitMapping FittedMapping(const PreviewState& state, const std::optional<PlotBounds>& drawn, int width, int height);

}  // namespace plt
