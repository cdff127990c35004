#include "preview.h"

#include <array>
#include <memory>

#include "move_source.h"
#include "plot_reader.h"
#include "view_mapping.h"

namespace plt {
namespace {

// The polygon that clears the picture: from two pixels above and left of
// it to (635, 510), the width of the window's client area and a few rows
// below the picture, so that its black outline lies wholly outside the
// picture.
constexpr std::array<PixelPoint, 4> kClearingPolygon{{{-2, -2}, {-2, 510}, {635, 510}, {635, -2}}};

std::unique_ptr<MoveSource> Open(const PreviewState& state, PlotReader reader) {
  return OpenMoveSource(reader, PlotFile{state.PlotPath, state.open_plot});
}

}  // namespace

void ClearPicture(Canvas& picture) {
  picture.SetBrushColour(Colour::kWhite);
  picture.Polygon(kClearingPolygon);
}

void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step, const RedrawThreads& threads) {
  // 1. The path is shown before the file is opened: a file that cannot be
  //    opened is named above the picture all the same.
  target.ShowPlotPath(state.PlotPath);
  TPlotExtent extent;
  PlotReader reader = state.reader;
  {
    const std::unique_ptr<MoveSource> source = Open(state, reader);
    // 2. The step is applied after the open: a file that cannot be opened
    //    leaves the offsets as they were.
    ApplyPanStep(state, step);
    // 3. An error of the first pass ends the redraw before the strips are
    //    touched: they keep the sides of the redraw before, and the picture
    //    stays as the caller cleared it.
    //    Where the file chooses its reader, the first pass chooses it, and
    //    an error of the line reader that the choice keeps is this error.
    extent = source->MeasureExtent(threads);
    reader = ReaderOfSecondPass(reader, *source);
  }
  const std::unique_ptr<MoveSource> source = Open(state, reader);
  // 4. The strips are cleared once the second open has succeeded, before
  //    the second pass reads a byte.
  state.EdgeFlags = TEdgeFlags{};
  target.ShowEdgeStrips(state.EdgeFlags);
  // 5. An error of the second pass leaves the lines drawn so far and no
  //    side shown: the strips stay as step 4 left them.
  Canvas& picture = target.Picture();
  picture.MoveTo(PixelPoint{0, 0});
  source->Draw(PointMapper(extent, state.OffsetX, state.OffsetY), picture, state.EdgeFlags, threads);
  // 6. The sides reached are shown only when the whole file has been drawn.
  target.ShowEdgeStrips(state.EdgeFlags);
}

}  // namespace plt
