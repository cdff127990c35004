// Recognising the moves of a plot file, one line at a time.
#pragma once

#include <optional>
#include <string_view>

namespace plt {

// One pen-up or pen-down move, in plotter units.
struct TPlotCommand {
  bool PenUp = false;
  double X = 0;
  double Y = 0;
};

// True for a line head that can start a move: "PD" or "PU".
inline bool IsMoveHead(std::string_view head) {
  return head.size() == 2 && head[0] == 'P' && (head[1] == 'D' || head[1] == 'U');
}

// Parses one line of the file: nothing for a line that is not a move, a
// command for "PD"/"PU" lines. The line's last character is a terminator and
// is dropped unless it is a decimal digit. X is the text between the command
// letters and the first blank, Y the rest after that blank. Raises the
// conversion errors of TextToFloat, X first.
std::optional<TPlotCommand> ParsePlotLine(std::string_view line, char decimal_separator);

// The full way of ParsePlotLine for a line that begins with "PD" or "PU":
// cuts out the X and Y texts and converts each.
TPlotCommand ParseMoveTexts(std::string_view line, char decimal_separator);

}  // namespace plt
