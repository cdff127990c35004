#include "plot_reader.h"

#include "auto_source.h"
#include "hpgl_reader.h"
#include "line_source.h"
#include "push_reader_source.h"

namespace plt {

std::optional<PlotReader> PlotReaderNamed(std::string_view name) {
  if (name == "lines") return PlotReader::kLines;
  if (name == "hpgl") return PlotReader::kHpgl;
  if (name == "auto") return PlotReader::kAuto;
  return std::nullopt;
}

std::unique_ptr<MoveSource> OpenMoveSource(PlotReader reader, const PlotFile& plot) {
  switch (reader) {
    case PlotReader::kLines:
      return std::make_unique<LineSource>(plot);
    case PlotReader::kHpgl:
      return std::make_unique<PushReaderSource<HpglReader>>(plot);
    case PlotReader::kAuto:
      return std::make_unique<AutoSource>(plot);
  }
  __builtin_unreachable();  // every reader has its case, as -Wswitch checks
}

PlotReader ReaderOfSecondPass(PlotReader reader, const MoveSource& source) {
  if (reader != PlotReader::kAuto) return reader;
  return static_cast<const AutoSource&>(source).Chosen();  // what OpenMoveSource opens for kAuto
}

}  // namespace plt
