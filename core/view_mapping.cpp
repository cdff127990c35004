#include "view_mapping.h"

#include "extended.h"

namespace plt {
namespace {

// 64-bit addition that wraps instead of overflowing.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace

void ScanExtent(TPlotExtent& extent, const TPlotCommand& command) {
  if (command.X > extent.MaxX) extent.MaxX = command.X;
  if (command.X < extent.MinX) extent.MinX = command.X;
}

PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent,
                    std::int32_t offset_x, std::int32_t offset_y) {
  double u = command.X;
  if (extent.MaxX > 0) u = StoreAsDouble(static_cast<long double>(command.X) - extent.MinX);
  u = StoreAsDouble((static_cast<long double>(extent.MaxX) + u) / UnitsPerPixel);
  const double v = StoreAsDouble(static_cast<long double>(command.Y) / UnitsPerPixel);
  return PixelPoint{
      WrappingAdd(WrappingAdd(RoundToInt64(u), -ShiftX), offset_x),
      WrappingAdd(RoundToInt64(BaselineY - static_cast<long double>(v)), offset_y)};
}

void TestEdges(const PixelPoint& point, TEdgeFlags& flags) {
  if (point.x > PictureSize) flags.Right = true;
  if (point.x < 0) flags.Left = true;
  if (point.y > PictureSize) flags.Bottom = true;
  if (point.y < 0) flags.Top = true;
}

}  // namespace plt
