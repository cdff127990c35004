// The readers of plot files.
#pragma once

#include <optional>
#include <string_view>

namespace plt {

enum class PlotReader {
  kLines,  // one "PU"/"PD" move per line
  kHpgl,   // the plotter language (hpgl_reader.h), on one thread
  kAuto,   // the one that ChooseReader (reader_choice.h) picks for the file in the first pass
};

// The reader named "lines", "hpgl" or "auto" on a command line; nothing for
// any other name.
std::optional<PlotReader> PlotReaderNamed(std::string_view name);

}  // namespace plt
