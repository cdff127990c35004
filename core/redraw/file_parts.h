// Cutting a plot file into parts that the passes of a redraw read side by
// side. A part after the first begins just after a line feed, where a line
// begins whatever came before it, and that line begins with "PU": its first
// move is a pen-up move, so its lines do not depend on where the pen stood
// when the part before it ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text_file.h"

namespace plt {

// Cuts the first `size` bytes of the file that `file` reads into at most
// `count` consecutive ranges of about equal length. A range after the first
// begins at the first line beginning with "PU" at or after its share of the
// size; where no such line begins before the next share, the two ranges are
// one, so that fewer ranges come back, one at least.
std::vector<ByteRange> SplitAtPenUpLines(const TextFile& file, std::uint64_t size, std::size_t count);

}  // namespace plt
