/*
 * Runs a source once through a sink made for that pass, which widens one extent by each move and
 * by each corner of a filled area.
 */
#include "move_passes.h"

namespace plt {
namespace {

class ExtentSink final : public MoveSink {
 public:
  void Move(const TPlotCommand& move) override { ScanExtent(extent, move); }
  void Fill(const FilledArea& area) override {
    for (const PlotPoint& corner : area.corners) ScanExtent(extent, TPlotCommand{false, corner.X, corner.Y});
  }

  TPlotExtent extent;
};

}  // namespace

TPlotExtent MeasureMoves(MoveSource& source) {
  ExtentSink sink;
  source.ReadMoves(sink);
  return sink.extent;
}

}  // namespace plt
