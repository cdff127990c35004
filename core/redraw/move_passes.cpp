#include "move_passes.h"

#include <algorithm>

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

// A ring that claims more corners than are left takes those left.
void FillBlack(Canvas& picture, std::span<const PixelPoint> corners, std::span<const std::uint32_t> ring_sizes,
               [[maybe_unused]] FillRule rule) {
  picture.SetBrushColour(Colour::kBlack);
  for (const std::uint32_t ring_size : ring_sizes) {
    const std::size_t size = std::min<std::size_t>(ring_size, corners.size());
    picture.Polygon(corners.first(size));
    corners = corners.subspan(size);
  }
}

}  // namespace plt
