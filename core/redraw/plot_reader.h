// The readers of plot files, and opening a file for one pass with the
// reader of its kind.
#pragma once

#include <memory>
#include <string>

#include "move_source.h"

namespace plt {

enum class PlotReader {
  kLines,  // one "PU"/"PD" move per line
};

// Opens `path` for one pass of `reader`. Raises the errors of TextFile's
// open.
std::unique_ptr<MoveSource> OpenMoveSource(PlotReader reader, const std::string& path);

}  // namespace plt
