#include "line_passes.h"

#include <string_view>

#include "drawn_bounds.h"
#include "line_error.h"
#include "move_texts.h"
#include "plain_move.h"
#include "shaped_x_range.h"

namespace plt {
namespace {

static_assert(TextFile::kReadableAfterLine >= kLinePadding);

// The line visitors of the passes are inlined where ForEachLine calls them,
// so that a pass is one loop that calls nothing for most lines.

// The command of a move line that the masks do not take, by the full way;
// its error carries the line.
[[gnu::noinline]] TPlotCommand ParseByRule(std::string_view line) {
  try {
    return ParseMoveByRule(line);
  } catch (const PlotError& error) {
    throw LineError(error, line);
  }
}

// ParseByMasksOrTexts, with the full way's error carrying the line.
template <PlainCoordinates kCoordinates>
[[gnu::always_inline]] inline TPlotCommand ParseByMasksOrRule(std::string_view line, const PlainMoveParser& parser) {
  TPlotCommand command;
  if (!parser.ParseByMasks<kCoordinates>(line, command)) command = ParseByRule(line);
  return command;
}

// The command of any move line, by shape where that way takes it.
[[gnu::always_inline]] inline TPlotCommand ParseMove(std::string_view line, const PlainMoveParser& parser) {
  TPlotCommand command;
  if (parser.ParseByShape<PlainCoordinates::kBoth>(line, command) != ShapedMove::kNone) return command;
  return ParseByMasksOrRule<PlainCoordinates::kBoth>(line, parser);
}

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
  const TPlotCommand command = ParseByMasksOrRule<PlainCoordinates::kBoth>(line, parser);
  return MapMove(command.X, command.Y, mapper, span);
}

}  // namespace

// The first pass needs X only; every Y is still checked. A pen-down move is
// told by one AND per move: the second letters of the move lines are ANDed,
// and 'D' & 'U' is 'D'.
LineMeasure MeasureLines(TextFile& file) {
  static_assert(('D' & 'U') == 'D');
  const PlainMoveParser parser;
  TPlotExtent extent;
  ShapedXRange shaped;
  char pen_letters = 'U';
  file.ForEachLine([&](std::string_view line) __attribute__((always_inline)) {
    if (!HasMoveHead(line)) return;
    pen_letters &= line[1];
    if (parser.AddShapedX(line, shaped)) return;
    ScanExtent(extent, ParseByMasksOrRule<PlainCoordinates::kXOnly>(line, parser));
  });
  shaped.WidenExtent(extent);
  return LineMeasure{extent, std::nullopt, pen_letters == 'D'};
}

LineMeasure MeasureDrawnLines(TextFile& file) {
  const PlainMoveParser parser;
  DrawnBounds drawn;
  char pen_letters = 'U';
  file.ForEachLine([&](std::string_view line) __attribute__((always_inline)) {
    if (!HasMoveHead(line)) return;
    pen_letters &= line[1];
    drawn.Move(ParseMove(line, parser));
  });
  return LineMeasure{TPlotExtent{}, drawn.Bounds(), pen_letters == 'D'};
}

// The sides are found from the span of the pixels and written to `edges` at
// the end, or where an error ends the pass.
// The mapper is copied to a const object of its own, which the compiler
// knows that the pixel writes of the loop cannot change.
void DrawLines(TextFile& file, const PointMapper& given_mapper, Canvas& picture, TEdgeFlags& edges) {
  const PointMapper mapper = given_mapper;
  const PlainMoveParser parser;
  PixelSpan span;
  Canvas::FixedViewPen pen(picture);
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

// As DrawingSink draws the line reader's moves: a pen-up move moves the pen,
// a pen-down move draws a line to its point.
void DrawFittedLines(TextFile& file, const FitMapping& given_mapping, Canvas& picture) {
  const FitMapping mapping = given_mapping;
  const PlainMoveParser parser;
  file.ForEachLine([&](std::string_view line) __attribute__((always_inline)) {
    if (!HasMoveHead(line)) return;
    const TPlotCommand command = ParseMove(line, parser);
    const PixelPoint point = mapping.Map(PlotPoint{command.X, command.Y});
    if (command.PenUp) {
      picture.MoveTo(point);
    } else {
      picture.LineTo(point);
    }
  });
}

}  // namespace plt
