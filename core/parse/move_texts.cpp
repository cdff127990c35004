/*
 * Cuts a move line at its first blank and converts both texts; later blanks stay in Y.
 */
#include "move_texts.h"

#include "float_text.h"

namespace plt {

TPlotCommand ParseMoveByRule(std::string_view line) {
  TPlotCommand command;
  command.PenUp = line[1] == 'U';
  const char last = line.back();
  // For "PD1 " this drops the blank itself, so none is found below and both texts are empty.
  if (last < '0' || last > '9') line.remove_suffix(1);  // the terminator

  const std::size_t blank = line.find(' ');
  const std::string_view x_text = blank == std::string_view::npos ? std::string_view() : line.substr(2, blank - 2);
  const std::string_view y_text = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);

  command.X = TextToFloat(x_text);
  command.Y = TextToFloat(y_text);
  return command;
}

}  // namespace plt
