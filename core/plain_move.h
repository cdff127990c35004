// The quick way through the commonest move lines.
#pragma once

#include <optional>
#include <string_view>

#include "plot_line.h"

namespace plt {

// Reads a move line, which begins with "PD" or "PU", of the plainest form:
// those two letters, X, one blank, Y and at most one terminating non-digit,
// where X and Y are an optional minus sign, one to seven digits and
// optionally the decimal separator followed by one to seven digits. Nothing
// for every other line, valid or not; the line then takes the full way
// through its texts. Where it yields a command, that command is the one the
// full way gives.
std::optional<TPlotCommand> ParsePlainMove(std::string_view line, char decimal_separator);

}  // namespace plt
