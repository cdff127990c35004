#include "preview.h"

#include <array>
#include <memory>
#include <optional>

#include "drawn_bounds.h"
#include "fit_mapping.h"
#include "move_passes.h"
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
  return OpenMoveSource(reader, PlotFile{state.PlotPath, state.open_plot, state.open_file});
}

// What the first pass measures: the extent for the fixed view, what is
// drawn for the fitted one.
struct FirstPass {
  TPlotExtent extent;
  std::optional<PlotBounds> drawn;
};

FirstPass Measure(PreviewView view, MoveSource& source, const RedrawThreads& threads) {
  if (view == PreviewView::kFixed) return FirstPass{source.MeasureExtent(threads), std::nullopt};
  DrawnBounds drawn;
  source.ReadMoves(drawn);
  return FirstPass{TPlotExtent{}, drawn.Bounds()};
}

// The second pass. The fitted view holds all that is drawn, so it reaches
// no side; pen-up moves beyond the picture reach none either.
void DrawSecondPass(PreviewState& state, const FirstPass& first, MoveSource& source, Canvas& picture,
                    const RedrawThreads& threads) {
  if (state.view == PreviewView::kFixed) {
    picture.MoveTo(PixelPoint{0, 0});
    source.Draw(PointMapper(first.extent, state.OffsetX, state.OffsetY), picture, state.EdgeFlags, threads);
    return;
  }
  const FitMapping fit(first.drawn, state.OffsetX, state.OffsetY);
  picture.MoveTo(fit.Map(kPenStart));
  TEdgeFlags not_shown;
  DrawMoves(source, fit, picture, not_shown);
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
  FirstPass first;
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
    first = Measure(state.view, *source, threads);
    reader = ReaderOfSecondPass(reader, *source);
  }
  const std::unique_ptr<MoveSource> source = Open(state, reader);
  // 4. The strips are cleared once the second open has succeeded, before
  //    the second pass reads a byte.
  state.EdgeFlags = TEdgeFlags{};
  state.exceeded_budget.reset();
  target.ShowEdgeStrips(state.EdgeFlags);
  // 5. An error of the second pass leaves the lines drawn so far and no
  //    side shown: the strips stay as step 4 left them.
  DrawSecondPass(state, first, *source, target.Picture(), threads);
  // 6. The sides reached are shown only when the whole file has been drawn,
  //    and whether it was drawn simplified known.
  state.exceeded_budget = source->ExceededBudget();
  target.ShowEdgeStrips(state.EdgeFlags);
}

}  // namespace plt
