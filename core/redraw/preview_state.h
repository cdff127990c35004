// The view state of the window's handlers: the file shown, the pan offsets
// and the fitted view's zoom, what the last redraw measured and the sides it
// reached, and the rules of a pan step and a zoom.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fit_mapping.h"
#include "plot_access.h"
#include "plot_bounds.h"
#include "plot_passes.h"
#include "plot_reader.h"
#include "plot_types.h"

namespace plt {

inline constexpr int PanStep = 10;     // pixels per pan click
inline constexpr int PanLimit = 1100;  // largest pan offset, either sign

// How a redraw maps the drawing into the picture: at the fixed scale, or
// fitted (FitMapping), all that is drawn filling the picture.
enum class PreviewView { kFixed, kFitted };

// The pan step a redraw applies after opening the file.
enum class PanDirection { kNone, kLeft, kRight, kUp, kDown };

struct PreviewState {
  std::string PlotPath;  // the file shown, empty when none
  std::int32_t OffsetX = 0;
  std::int32_t OffsetY = 0;
  FitZoom zoom;  // of the fitted view, before the offsets
  // What the first pass of the last redraw found: the extent in the fixed
  // view, what is drawn in the fitted one; none from the start of a redraw
  // until its first pass has ended.
  std::optional<FirstPass> measured;
  TEdgeFlags EdgeFlags;
  // After a redraw that drew the whole file: the budget of moves its reader
  // generates (core/hpgl/reader_limits.h) when the file asked for more, so
  // that some were drawn simplified (MoveSource::ExceededBudget).
  std::optional<std::uint64_t> exceeded_budget;
  PlotReader reader = PlotReader::kAuto;  // how the file is read
  int page = 1;                           // the page drawn, 1 for the first (FirstPass::pages)
  PreviewView view = PreviewView::kFixed;
  PlotAccess access;  // how each pass gets the bytes of PlotPath
};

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
