// Recognising the moves of a plot file, one line at a time: the parser's
// front, which takes the quick ways where they apply and the full way
// otherwise.
#pragma once

#include <optional>
#include <string_view>

#include "move_texts.h"
#include "plot_types.h"

namespace plt {

// Parses one line of the file: nothing for a line that is not a move, a
// command for "PD"/"PU" lines, as ParseMoveByRule gives it.
std::optional<TPlotCommand> ParsePlotLine(std::string_view line);

}  // namespace plt
