// The readers of plot files.
#pragma once

#include <optional>
#include <string_view>

namespace plt {

// kAuto comes first: a PlotReader made empty ({}) lets the file choose.
enum class PlotReader {
  kAuto,   // the line reader where its first pass keeps the file (reader_choice.h), else the plotter language
  kLines,  // one "PU"/"PD" move per line
  kHpgl,   // the plotter language (hpgl_reader.h), on one thread
};

// The reader named "lines", "hpgl" or "auto" on a command line; nothing for
// any other name.
std::optional<PlotReader> PlotReaderNamed(std::string_view name);

}  // namespace plt
