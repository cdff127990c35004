// Which reader draws a file: the line reader, which reads one move per line,
// or the reader of the plotter language. The line format is a subset of the
// plotter language, so every file that the line reader draws stays with it,
// and so does its error where the file is plainly meant in that format.
//
// | line reader's first pass                                    | reader |
// |-------------------------------------------------------------|--------|
// | no error, at least one pen-down move                        | lines  |
// | no error, no pen-down move (nothing drawn)                  | hpgl   |
// | error on a move line of the line format's shape, a typo in  | lines  |
// |   a number (PD12a 5;, PD1.2.5 3400;): the error is shown     |        |
// | error on any other line (PD1200,3400;, PU;, PD1 2;PU3 4;,   | hpgl   |
// |   PD10 20 30 40;, PUPA1600 -600, PA;, IN;, an escape        |        |
// |   sequence: the file plainly is the plotter language)       |        |
#pragma once

#include <string_view>

namespace plt {

// What a first pass of the line reader found.
struct LineReaderVerdict {
  bool failed = false;                  // it stopped on an error
  bool failed_on_typo_in_move = false;  // on a line that IsMoveWithTypo holds
  bool pen_down_move = false;           // a pen-down move was read
};

// Whether the line reader keeps the file, as the table above says; where it
// does not, the plotter language reads it.
bool LineReaderKeeps(const LineReaderVerdict& verdict);

// Whether `line` (without its line break), on which the line reader failed,
// is a move in the line format's shape: "PD" or "PU", an X text, one blank,
// a Y text and one terminating character, where both texts hold a digit and
// nothing that belongs to the plotter language rather than to a mistyped
// number: no semicolon, no blank between two numbers (PD10 20 30 40; is the
// plotter language) and no two letters in a row, a command's name
// (PUPA1600 -600, a command pair with no terminator, is the plotter
// language; PD12e 5; is a typo). A comma inside a number text is a decimal comma, as
// the line format reads it; PD1200,3400; has no blank and is no such move.
bool IsMoveWithTypo(std::string_view line);

}  // namespace plt
