/*
 * Matches names exactly and case-sensitively, so "HPGL" or an empty name yields no reader.
 */
#include "plot_reader.h"

namespace plt {

std::optional<PlotReader> PlotReaderNamed(std::string_view name) {
  if (name == "lines") return PlotReader::kLines;
  if (name == "hpgl") return PlotReader::kHpgl;
  if (name == "auto") return PlotReader::kAuto;
  return std::nullopt;
}

}  // namespace plt
