// The full way through a move line: cut out its X and Y texts and convert
// each. Every quick way gives what this gives, to the bit.
#pragma once

#include <string_view>

#include "line_filter.h"
#include "move_line_digest.h"
#include "plot_types.h"

namespace plt {

// True for a line head that can start a move: "PD" or "PU".
inline bool StartsMove(std::string_view head) {
  return head.size() == 2 && head[0] == 'P' && (head[1] == 'D' || head[1] == 'U');
}

// The move lines, for the text layer: it keeps the lines that StartsMove and
// reads the long ones through a MoveLineDigest. Called with a line's head, it
// is StartsMove.
inline constexpr LineFilter IsMoveHead{&StartsMove, &MakeMoveLineDigest};

// For a line that begins with "PD" or "PU": the line's last character is a
// terminator and is dropped unless it is a decimal digit. X is the text
// between the command letters and the first blank, Y the rest after that
// blank. Raises the conversion errors of TextToFloat, X first.
TPlotCommand ParseMoveByRule(std::string_view line);

}  // namespace plt
