#include "preview.h"

#include <algorithm>
#include <array>

#include "plot_passes.h"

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

// The request of a redraw of the state's file, on `threads`.
RenderRequest RequestOf(const PreviewState& state, const RedrawThreads& threads) {
  return RenderRequest{state.PlotPath, state.access, state.reader, state.page, ViewOf(state), threads};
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
  RenderRequest request = RequestOf(state, threads);
  PlotPasses passes(request);
  // 2. The step is applied after the open: a file that cannot be opened
  //    leaves the offsets as they were.
  ApplyPanStep(state, step);
  request.view = ViewOf(state);
  // 3. An error of the first pass ends the redraw before the strips are
  //    touched: they keep the sides of the redraw before, and the picture
  //    stays as the caller cleared it.
  //    Where the file chooses its reader, the first pass chooses it, and
  //    an error of the line reader that the choice keeps is this error.
  state.measured = passes.MeasureForPicture();
  passes.OpenSecond();
  // 4. The strips are cleared once the second open has succeeded, before
  //    the second pass reads a byte.
  target.ShowEdgeStrips(TEdgeFlags{});
  // 5. An error of the second pass leaves the lines drawn so far and no
  //    side shown: the strips stay as step 4 left them.
  state.measured = passes.Draw(target.Picture());
  // 6. The sides reached are shown only when the whole file has been drawn,
  //    and whether it was drawn simplified known.
  target.ShowEdgeStrips(state.measured->edges);
}

}  // namespace plt
