// A render of a plot file: what goes in (RenderRequest) and what comes out
// (RenderResult), for the window's redraw, a picture file and a vector file
// alike. The passes of plot_passes.h run it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "fit_mapping.h"
#include "plot_access.h"
#include "plot_bounds.h"
#include "plot_reader.h"
#include "plot_types.h"
#include "redraw_threads.h"

namespace plt {

// How a picture shows the drawing: at the fixed scale, or fitted
// (FitMapping), all that is drawn filling the picture.
enum class PreviewView { kFixed, kFitted };

// The view of a picture. A vector file holds the whole drawing unscaled
// and takes none of it.
struct RenderView {
  PreviewView kind = PreviewView::kFixed;
  std::int32_t offset_x = 0;  // the pan, in pixels
  std::int32_t offset_y = 0;
  FitZoom zoom;  // of the fitted view, before the offsets
};

// The picture's size is the output's: the caller gives the picture.
struct RenderRequest {
  std::string path;     // the plot file; only its name where `access` holds it opened
  PlotAccess access;    // how each pass gets its bytes
  PlotReader reader{};  // the file's choice unless another is given
  int page = 1;         // the page drawn, 1 for the first
  RenderView view;
  RedrawThreads threads;  // the passes' outcome is that of one thread
};

// The pages a viewer turns through: those that draw something, and the
// first, drawn white, of a file that draws nothing.
constexpr int ShownPages(int pages) { return std::max(pages, 1); }

struct RenderResult {
  // Found by the first pass.
  TPlotExtent extent;               // for the fixed view, which maps by it
  std::optional<PlotBounds> drawn;  // for the fitted view and a vector file; none when nothing is drawn
  int pages = 1;                    // that draw something; one for the line format
  int shown_pages = 1;              // ShownPages(pages)
  // Found by the second pass.
  TEdgeFlags edges;  // the sides reached, in the fixed view
  // The budget of moves the reader generates (core/base/file_limits.h)
  // when the file asked for more, so that some were drawn simplified
  // (PlotFileReader::ExceededBudget).
  std::optional<std::uint64_t> exceeded_budget;
  // A pixel of the picture is not white; for a vector file, known after the
  // first pass: something is drawn.
  bool drew_anything = false;
};

// The fitted view's mapping of what is drawn, `drawn`, into a picture of
// `width` x `height` pixels under the view's zoom and offsets.
FitMapping FittedMapping(const RenderView& view, const std::optional<PlotBounds>& drawn, int width, int height);

}  // namespace plt
