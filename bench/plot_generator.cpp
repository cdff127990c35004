/*
 * Turns a seed and a move count into plot text. One random source serves every step in a fixed
 * order: a stroke's length, its drawing, its place and then the form of its coordinates. Adding,
 * dropping or reordering a draw therefore changes the text a seed gives from that point on.
 */
#include "plot_generator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "placement.h"
#include "random_source.h"
#include "strokes.h"

namespace plt {
namespace {

constexpr std::string_view kHeaderLines[] = {"IN;", "SP1;", "PA;"};
constexpr int kFewestPenDowns = 5;
constexpr int kMostPenDowns = 50;
constexpr double kOverEdgeShare = 0.02;
constexpr double kDecimalShare = 0.03;

// Rounds to tenths or to whole units: 1234.56 becomes the value 12346, written "1234.6", or else
// 1235.
CoordinateText WrittenCoordinate(RandomSource& random, double value) {
  if (random.Chance(kDecimalShare)) return {std::llround(value * 10), true};
  return {std::llround(value), false};
}

void WritePolyline(RandomSource& random, const Polyline& polyline, PlotTextWriter& writer) {
  bool pen_up = true;
  for (const SheetPoint& point : polyline) {
    // Named, so that x draws from `random` before y.
    const CoordinateText x = WrittenCoordinate(random, point.x);
    const CoordinateText y = WrittenCoordinate(random, point.y);
    writer.AddMove(pen_up, x, y);
    pen_up = false;
  }
}

}  // namespace

void GeneratePlot(std::int64_t moves, const GeneratorOptions& options, const TextSink& sink) {
  RandomSource random(options.seed);
  PlotTextWriter writer(options.line_end, options.style, sink);
  for (std::string_view line : kHeaderLines) writer.AddLine(line);
  Polyline polyline;
  for (std::int64_t left = moves; left > 0; left -= static_cast<std::int64_t>(polyline.size())) {
    // One pen-up move and 5 to 50 pen-downs make 6 to 51 points; the minimum below cuts the last
    // stroke to the moves left.
    const int wanted = 1 + random.Integer(kFewestPenDowns, kMostPenDowns);
    DrawRandomStroke(static_cast<int>(std::min<std::int64_t>(wanted, left)), random, polyline);
    if (random.Chance(kOverEdgeShare)) {
      PlaceOverEdge(random, polyline);
    } else {
      PlaceOnSheet(random, polyline);
    }
    WritePolyline(random, polyline, writer);
  }
  // Without this, an open polyline would lack its end and the text still in the buffer would not
  // reach the sink.
  writer.Finish();
}

std::string GeneratePlotText(std::int64_t moves, const GeneratorOptions& options) {
  std::string text;
  GeneratePlot(moves, options, [&text](std::string_view chunk) { text += chunk; });
  return text;
}

}  // namespace plt
