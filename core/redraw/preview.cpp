#include "preview.h"

#include <algorithm>
#include <array>

#include "fit_mapping.h"
#include "plot_passes.h"
#include "view_mapping.h"

namespace plt {
namespace {

// The polygon that clears the picture: from two pixels above and left of
// it to (635, 510), the width of the window's client area and a few rows
// below the fixed view's picture, or to the far side of a larger picture,
// so that its black outline lies wholly outside the picture.
std::array<PixelPoint, 4> ClearingPolygon(const Canvas& picture) {
  const std::int64_t right = std::max(635, picture.Width());
  const std::int64_t bottom = std::max(510, picture.Height());
  return {{{-2, -2}, {-2, bottom}, {right, bottom}, {right, -2}}};
}

FirstPassMeasure MeasureOf(PreviewView view) {
  return view == PreviewView::kFixed ? FirstPassMeasure::kExtent : FirstPassMeasure::kDrawn;
}

// The second pass. The fitted view, at the picture's size and zoomed as
// the state says, reaches no side: zoomed or not, it shows the sides of
// neither the picture nor the drawing; pen-up moves beyond the picture
// reach none either.
void DrawSecondPass(PreviewState& state, SecondPass& second, Canvas& picture, const RedrawThreads& threads) {
  const FirstPass& first = *state.measured;
  if (state.view == PreviewView::kFixed) {
    picture.MoveTo(PixelPoint{0, 0});
    second.Draw(PointMapper(first.extent, state.OffsetX, state.OffsetY), picture, state.EdgeFlags, threads);
    return;
  }
  const FitMapping fit = FittedMapping(state, first.drawn, picture.Width(), picture.Height());
  picture.MoveTo(fit.Map(kPenStart));
  second.DrawFitted(fit, picture, threads);
}

}  // namespace

void ClearPicture(Canvas& picture) {
  picture.ResetPalette();
  picture.SetBrushColour(Colour::kWhite);
  picture.Polygon(ClearingPolygon(picture));
}

void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step, const RedrawThreads& threads) {
  // 1. The path is shown before the file is opened: a file that cannot be
  //    opened is named above the picture all the same.
  target.ShowPlotPath(state.PlotPath);
  state.measured.reset();
  PlotPasses passes(PlotToRead{state.PlotPath, state.access, state.reader, state.page});
  // 2. The step is applied after the open: a file that cannot be opened
  //    leaves the offsets as they were.
  ApplyPanStep(state, step);
  // 3. An error of the first pass ends the redraw before the strips are
  //    touched: they keep the sides of the redraw before, and the picture
  //    stays as the caller cleared it.
  //    Where the file chooses its reader, the first pass chooses it, and
  //    an error of the line reader that the choice keeps is this error.
  state.measured = passes.Measure(MeasureOf(state.view), threads);
  SecondPass second = passes.OpenSecond(*state.measured);
  // 4. The strips are cleared once the second open has succeeded, before
  //    the second pass reads a byte.
  state.EdgeFlags = TEdgeFlags{};
  state.exceeded_budget.reset();
  target.ShowEdgeStrips(state.EdgeFlags);
  // 5. An error of the second pass leaves the lines drawn so far and no
  //    side shown: the strips stay as step 4 left them.
  DrawSecondPass(state, second, target.Picture(), threads);
  // 6. The sides reached are shown only when the whole file has been drawn,
  //    and whether it was drawn simplified known.
  state.exceeded_budget = second.ExceededBudget();
  target.ShowEdgeStrips(state.EdgeFlags);
}

}  // namespace plt
