#include "plot_line.h"

#include <algorithm>

#include "float_text.h"
#include "plain_move.h"

namespace plt {

// A line short enough for the quick way is copied in front of the padding
// that the quick way reads; a longer one goes to it as it is, unread.
std::optional<TPlotCommand> ParsePlotLine(std::string_view line, char decimal_separator) {
  char padded[kLineBytesWidth + kLinePadding] = {};
  std::copy_n(line.data(), std::min(line.size(), kLineBytesWidth), padded);
  const std::string_view quick_line =
      line.size() <= kLineBytesWidth ? std::string_view(padded, line.size()) : line;
  return ParsePaddedPlotLine(quick_line, PlainMoveParser(decimal_separator));
}

TPlotCommand ParseMoveTexts(std::string_view line, char decimal_separator) {
  TPlotCommand command;
  command.PenUp = line[1] == 'U';
  const char last = line.back();
  if (last < '0' || last > '9') line.remove_suffix(1);  // the terminator

  const std::size_t blank = line.find(' ');
  const std::string_view x_text =
      blank == std::string_view::npos ? std::string_view() : line.substr(2, blank - 2);
  const std::string_view y_text =
      blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);

  command.X = TextToFloat(x_text, decimal_separator);
  command.Y = TextToFloat(y_text, decimal_separator);
  return command;
}

}  // namespace plt
