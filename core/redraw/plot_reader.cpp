#include "plot_reader.h"

#include "line_source.h"

namespace plt {

std::unique_ptr<MoveSource> OpenMoveSource(PlotReader reader, const PlotFile& plot) {
  switch (reader) {
    case PlotReader::kLines:
      return std::make_unique<LineSource>(plot);
  }
  __builtin_unreachable();  // every reader has its case, as -Wswitch checks
}

}  // namespace plt
