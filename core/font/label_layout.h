// Labels of the plotter language drawn with a stroke font: the text of a
// label command laid out along its baseline as the plotter lays it out, and
// handed on as pen-up and pen-down moves in plotter units.
#pragma once

#include <cstddef>
#include <string_view>

#include "character_sets.h"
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
  double extra_space = 0;    // extra space between characters, in character cells along the text path
  double extra_line = 0;     // extra space between lines, in line feeds
  bool transparent = false;  // control characters are printed rather than acted on
  // The text path: where each character goes from the one before, relative
  // to the baseline's direction: 0 right, 1 down, 2 left, 3 up. A line feed
  // turns from it by 90 degrees clockwise, or anticlockwise when reversed.
  int path = 0;
  bool reverse_line_feed = false;
  CharacterSet standard_set = CharacterSet::kAscii;
  CharacterSet alternate_set = CharacterSet::kAscii;
  bool simplified = false;  // each character a stroke along its baseline rather than its glyph
};

// Where labels leave the pen: its position, the carriage-return point that a
// carriage return goes back to, and which character set is in use (SO and SI
// in a label switch it, and the switch outlasts the label).
struct LabelPen {
  PlotPoint position;
  PlotPoint carriage_return;
  bool alternate = false;  // the alternate set rather than the standard one
};

// Draws `text` (one label's text, without its terminator; it may hold CR,
// LF, BS, HT, SO, SI and other control characters, acted on as a plotter
// does) with the stroke font, as pen-up and pen-down moves in plotter units
// handed to `sink`, starting from `pen`. Returns the pen after the label,
// which depends on the text path and the label origin in force; the moves
// end with a pen-up move there.
//
// A character is drawn upright in a cell 1.5 character widths wide and 2 cap
// heights high (a space and a line), standing on the cell's bottom left;
// along a horizontal text path the characters are a space apart and lines a
// line, along a vertical one characters a line apart and lines a space (the
// plotter's reference gives no distances for vertical paths: the cell is
// stacked the way the text runs). A
// byte stands for the character of the set in use (SO selects the alternate
// set, SI the standard one); a character without a glyph draws nothing and
// advances like any other. Simplified, a character with strokes is one
// stroke along its baseline, as wide as the character.
//
// The label origin places each line of the label around the pen: the box of
// the line's characters (each a character width wide and a cap height high)
// has its left, centre or right and its bottom, middle or top there, moved
// half a width and half a cap height away from the pen for origins 11..19.
LabelPen DrawLabel(std::string_view text, const LabelStyle& style, LabelPen pen, MoveSink& sink);

// The most moves that DrawLabel hands on for `text` in `style` from a pen
// in the alternate set or not, unless simplified, for a reader that bounds
// the moves it makes: the points of each printed character's glyph, and the
// pen-up move at the end.
std::size_t MostLabelMoves(std::string_view text, const LabelStyle& style, bool alternate);

// Moves the pen by `spaces` character cells along the text path and `lines`
// line feeds (positive = the way a line feed goes; the plotter's character
// plot counts lines the other way, so its reader passes the negated count);
// draws nothing. A move across lines brings the carriage-return point to
// the pen's new line.
LabelPen CharacterPlot(double spaces, double lines, const LabelStyle& style, LabelPen pen);

// Draws the symbol character `symbol` of the standard set centred on `at`
// (symbol mode), or its baseline when `style` is simplified; the moves end
// with a pen-up move back to `at`.
void DrawSymbol(char symbol, const LabelStyle& style, PlotPoint at, MoveSink& sink);

// The most moves that DrawSymbol hands on unless simplified.
std::size_t MostSymbolMoves(char symbol, const LabelStyle& style);

}  // namespace plt
