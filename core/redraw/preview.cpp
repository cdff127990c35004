#include "preview.h"

#include <algorithm>
#include <array>

#include "move_texts.h"
#include "plain_move.h"
#include "shaped_x_range.h"
#include "text_file.h"
#include "view_mapping.h"

namespace plt {
namespace {

std::int32_t Clamp(std::int32_t offset) { return std::clamp(offset, -PanLimit, PanLimit); }

void ApplyPanStep(PreviewState& state, PanDirection step) {
  switch (step) {
    case PanDirection::None:
      break;
    case PanDirection::Left:
      state.OffsetX = Clamp(state.OffsetX - PanStep);
      break;
    case PanDirection::Right:
      state.OffsetX = Clamp(state.OffsetX + PanStep);
      break;
    case PanDirection::Up:
      state.OffsetY = Clamp(state.OffsetY - PanStep);
      break;
    case PanDirection::Down:
      state.OffsetY = Clamp(state.OffsetY + PanStep);
      break;
  }
}

static_assert(TextFile::kReadableAfterLine >= kLinePadding);

// The line visitors of the passes are inlined where ForEachLine calls them,
// so that a pass is one loop that calls nothing for most lines.

// The pixels of the moves that do not take the quickest way are found out of
// the loop of the pass, so that the loop holds its values in registers.
// Each adds the pixel to `span`.
[[gnu::noinline]] PixelPoint MapMove(double x, double y, const PointMapper& mapper, PixelSpan& span) {
  const PixelPoint point = mapper.Map(TPlotCommand{false, x, y});
  span.Add(point);
  return point;
}

[[gnu::noinline]] PixelPoint MapOtherMove(std::string_view line, const PlainMoveParser& parser,
                                          const PointMapper& mapper, PixelSpan& span) {
  const TPlotCommand command = parser.ParseByMasksOrTexts<PlainCoordinates::kBoth>(line);
  return MapMove(command.X, command.Y, mapper, span);
}

}  // namespace

// The sides are found from the span of the pixels and written to `edges` at
// the end, or where an error ends the pass.
// The mapper is copied to a const object of its own, which the compiler
// knows that the pixel writes of the loop cannot change.
void DrawPlot(TextFile& file, const PointMapper& given_mapper, char decimal_separator, Canvas& picture,
              TEdgeFlags& edges) {
  const PointMapper mapper = given_mapper;
  const PlainMoveParser parser(decimal_separator);
  PixelSpan span;
  Canvas::Pen pen(picture);
  try {
    // The way by shape pays only with MapWhole for its whole moves; under an
    // extent that rules that out, every line goes the other way, which maps
    // each move with its own test.
    const bool maps_whole_moves = mapper.MapsWholeMoves();
    file.ForEachLine([&](std::string_view line) __attribute__((always_inline)) {
      if (!HasMoveHead(line)) return;
      TPlotCommand command;
      PixelPoint point;
      switch (maps_whole_moves ? parser.ParseByShape<PlainCoordinates::kBoth>(line, command) : ShapedMove::kNone) {
        case ShapedMove::kWhole:
          point = mapper.MapWhole(command, span);
          break;
        case ShapedMove::kDecimal:
          point = MapMove(command.X, command.Y, mapper, span);
          break;
        case ShapedMove::kNone:
          point = MapOtherMove(line, parser, mapper, span);
          break;
      }
      // A pen-up move goes there without a line: a line to where the pen
      // already is would paint nothing.
      if (line[1] == 'U') {
        pen.MoveTo(point);
      } else {
        pen.LineTo(point);
      }
    });
  } catch (...) {
    edges = span.Edges();
    throw;
  }
  edges = span.Edges();
}

namespace {

// The passes of the redraw on the calling thread, each reading the whole file.
class OneThreadPasses final : public RedrawPasses {
 public:
  TPlotExtent Measure(TextFile& file, char decimal_separator) override {
    return MeasureExtent(file, decimal_separator);
  }
  void Draw(TextFile& file, const PointMapper& mapper, char decimal_separator, Canvas& picture,
            TEdgeFlags& edges) override {
    DrawPlot(file, mapper, decimal_separator, picture, edges);
  }
};

}  // namespace

// The first pass needs X only; every Y is still checked.
TPlotExtent MeasureExtent(TextFile& file, char decimal_separator) {
  const PlainMoveParser parser(decimal_separator);
  TPlotExtent extent;
  ShapedXRange shaped;
  file.ForEachLine([&](std::string_view line) __attribute__((always_inline)) {
    if (!HasMoveHead(line) || parser.AddShapedX(line, shaped)) return;
    ScanExtent(extent, parser.ParseByMasksOrTexts<PlainCoordinates::kXOnly>(line));
  });
  shaped.WidenExtent(extent);
  return extent;
}

TextFile OpenPlotFile(const std::string& path) { return TextFile(path, IsMoveHead); }

namespace {

// A reader of the whole plot file for one pass.
TextFile OpenForPass(const PreviewState& state) {
  if (state.open_plot != nullptr) return TextFile(*state.open_plot, ByteRange{0, UINT64_MAX});
  return OpenPlotFile(state.PlotPath);
}

}  // namespace

void ClearPicture(Canvas& picture) {
  static constexpr std::array<PixelPoint, 4> kBeyondPicture{{{-2, -2}, {-2, 510}, {635, 510}, {635, -2}}};
  picture.SetBrushColour(Colour::White);
  picture.Polygon(kBeyondPicture);
}

void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step) {
  OneThreadPasses passes;
  RedrawPreview(state, target, step, passes);
}

void RedrawPreview(PreviewState& state, PreviewTarget& target, PanDirection step, RedrawPasses& passes) {
  target.ShowPlotPath(state.PlotPath);
  TPlotExtent extent;
  {
    TextFile file = OpenForPass(state);
    ApplyPanStep(state, step);
    extent = passes.Measure(file, state.decimal_separator);
  }
  TextFile file = OpenForPass(state);
  state.EdgeFlags = TEdgeFlags{};
  target.ShowEdgeStrips(state.EdgeFlags);
  Canvas& picture = target.Picture();
  picture.MoveTo(PixelPoint{0, 0});
  passes.Draw(file, PointMapper(extent, state.OffsetX, state.OffsetY), state.decimal_separator, picture,
              state.EdgeFlags);
  target.ShowEdgeStrips(state.EdgeFlags);
}

}  // namespace plt
