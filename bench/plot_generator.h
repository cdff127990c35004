// A generator of plot files for benchmarks and tests.
//
// The plot starts with a few lines that are not moves ("IN;", "SP1;", "PA;"),
// then holds polylines of one pen-up move followed by 5 to 50 pen-down moves
// (the last one may be cut short): handwriting-like strokes, circles and arcs,
// hatching zig-zags and long axis-parallel lines. Coordinates lie on the
// sheet of placement.h, X within 0..6000 and Y within -6000..6000, which the
// view maps inside the picture; about 2 % of the polylines stick out over its
// top or bottom edge, and so over the picture's, and about 3 % of the
// coordinates carry one decimal digit after a full stop. The same moves and
// seed give the same text wherever the C library's sin, cos, exp and log give
// the same results (the strokes use them). Moves are written one a line, or
// as polylines of the plotter language (MoveStyle), the same moves either way.
#pragma once

#include <cstdint>
#include <string>

#include "plot_text.h"

namespace plt {

struct GeneratorOptions {
  std::uint64_t seed = 1;
  LineEnd line_end = LineEnd::kLf;
  MoveStyle style = MoveStyle::kLines;
};

// Generates a plot of exactly `moves` moves and hands its text to `sink`.
void GeneratePlot(std::int64_t moves, const GeneratorOptions& options, const TextSink& sink);

// The whole text of a generated plot; for small plots.
std::string GeneratePlotText(std::int64_t moves, const GeneratorOptions& options);

}  // namespace plt
