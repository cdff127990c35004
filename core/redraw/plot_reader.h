// The readers of plot files, and opening a file for one pass with the
// reader of its kind.
#pragma once

#include <memory>
#include "move_source.h"
#include "plot_file.h"

namespace plt {

enum class PlotReader {
  kLines,  // one "PU"/"PD" move per line
};

// Opens `plot` for one pass of `reader`. Raises the errors of the open.
std::unique_ptr<MoveSource> OpenMoveSource(PlotReader reader, const PlotFile& plot);

}  // namespace plt
