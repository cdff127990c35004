#include "plot_line.h"

#include <algorithm>

#include "plain_move.h"

namespace plt {

// A line short enough for the quick way is copied in front of the padding
// that the quick way reads; a longer one goes to it as it is, unread.
std::optional<TPlotCommand> ParsePlotLine(std::string_view line) {
  char padded[kLineBytesWidth + kLinePadding] = {};
  std::copy_n(line.data(), std::min(line.size(), kLineBytesWidth), padded);
  const std::string_view quick_line = line.size() <= kLineBytesWidth ? std::string_view(padded, line.size()) : line;
  if (!HasMoveHead(quick_line)) return std::nullopt;
  const PlainMoveParser parser;
  TPlotCommand command;
  if (parser.ParseByShape<PlainCoordinates::kBoth>(quick_line, command) != ShapedMove::kNone) return command;
  return parser.ParseByMasksOrTexts<PlainCoordinates::kBoth>(quick_line);
}

}  // namespace plt
