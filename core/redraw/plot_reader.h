// The readers of plot files, and opening a file for one pass with the
// reader of its kind.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "move_source.h"
#include "plot_file.h"

namespace plt {

enum class PlotReader {
  kLines,  // one "PU"/"PD" move per line
  kHpgl,   // the plotter language (hpgl_reader.h), on one thread
  kAuto,   // the one that ChooseReader (reader_choice.h) picks for the file
};

// The reader named "lines", "hpgl" or "auto" on a command line; nothing for
// any other name.
std::optional<PlotReader> PlotReaderNamed(std::string_view name);

// Opens `plot` for one pass of `reader`. Raises the errors of the open.
std::unique_ptr<MoveSource> OpenMoveSource(PlotReader reader, const PlotFile& plot);

// The reader of the second pass after `source`, opened for `reader`, has
// measured the file: kAuto's choice, any other reader itself.
PlotReader ReaderOfSecondPass(PlotReader reader, const MoveSource& source);

}  // namespace plt
