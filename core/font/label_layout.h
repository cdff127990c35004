// Labels of the plotter language drawn with a stroke font: the text of a
// label command laid out along its baseline as the plotter lays it out, and
// handed on as pen-up and pen-down moves in plotter units.
#pragma once

#include <string_view>

#include "move_sink.h"

namespace plt {

// How labels are drawn, in plotter units (the reader converts its label
// commands into it).
struct LabelStyle {
  double width = 0;          // character width, plotter units
  double height = 0;         // cap height, plotter units
  double run = 1, rise = 0;  // direction of the baseline; need not be of unit length
  double slant = 0;          // tangent of the slant angle
  int origin = 1;            // label origin: 1..9 and 11..19
  double extra_space = 0;    // extra space between characters, in character cells (spaces)
  double extra_line = 0;     // extra space between lines, in lines
  bool transparent = false;  // control characters are printed rather than acted on
};

// Where labels leave the pen: its position, and the carriage-return point
// that a carriage return goes back to.
struct LabelPen {
  PlotPoint position;
  PlotPoint carriage_return;
};

// Draws `text` (one label's text, without its terminator; it may hold CR,
// LF, BS, HT and other control characters, acted on as a plotter does) in
// the standard character set with the stroke font, as pen-up and pen-down
// moves in plotter units handed to `sink`, starting from `pen`. Returns the
// pen after the label, which depends on the label origin in force; the
// moves end with a pen-up move there.
//
// A character is drawn in a cell 1.5 character widths wide and 2 cap heights
// high (a space and a line), standing on the cell's bottom left; a character
// without a glyph draws nothing and advances one space.
LabelPen DrawLabel(std::string_view text, const LabelStyle& style, LabelPen pen, MoveSink& sink);

// Moves the pen by `spaces` character cells along the baseline and `lines`
// lines (positive = down the page relative to the label direction; the
// plotter's character plot counts lines upwards, so its reader passes the
// negated count); draws nothing. A move across lines brings the
// carriage-return point to the pen's new line.
LabelPen CharacterPlot(double spaces, double lines, const LabelStyle& style, LabelPen pen);

// Draws the symbol character `symbol` centred on `at` (symbol mode); the
// moves end with a pen-up move back to `at`.
void DrawSymbol(char symbol, const LabelStyle& style, PlotPoint at, MoveSink& sink);

}  // namespace plt
