/*
 * Sets up the mapping of moves and holds its defining arithmetic. A PointMapper decides in its
 * constructor, once for one extent and pair of offsets, which moves the doubles of QuickMap may
 * take. Moves refused there go through PositionByRule, which knows neither offsets nor ShiftX; its
 * callers add those.
 */
#include "view_mapping.h"

#include "extended.h"

namespace plt {

// Each StoreAsDouble rounds to a double at that step, so merging steps could change a pixel. X =
// 300 under an extent of 0 to 0 gives u = 12.5 and column 12, the even neighbour.
PixelPoint PositionByRule(const TPlotCommand& command, const TPlotExtent& extent) {
  double u = command.X;
  if (extent.MaxX > 0) u = StoreAsDouble(static_cast<long double>(command.X) - extent.MinX);
  u = StoreAsDouble((static_cast<long double>(extent.MaxX) + u) / UnitsPerPixel);
  const double v = StoreAsDouble(static_cast<long double>(command.Y) / UnitsPerPixel);
  return PixelPoint{RoundToInt64(u), RoundToInt64(BaselineY - static_cast<long double>(v))};
}

// A quick_limit_ of 0 makes QuickMap refuse every move, since no magnitude is below 0.
// whole_quick_ reads two members initialized before it, so their declaration order matters.
PointMapper::PointMapper(const TPlotExtent& extent, std::int32_t offset_x, std::int32_t offset_y)
    : extent_(extent),
      min_x_(extent.MaxX > 0 ? extent.MinX : 0),
      quick_limit_(std::fabs(extent.MinX) < kQuickLimit && std::fabs(extent.MaxX) < kQuickLimit ? kQuickLimit : 0),
      whole_extent_(IsWhole(extent.MinX) && IsWhole(extent.MaxX)),
      whole_quick_(whole_extent_ && quick_limit_ != 0),
      offset_x_(offset_x),
      offset_y_(offset_y) {
#if PLT_SSE2
  lane_limit_ = _mm_set1_pd(quick_limit_);
  lane_subtrahend_ = _mm_set_pd(0, min_x_);
  lane_addend_ = _mm_set_pd(0, extent.MaxX);
  lane_offsets_ = _mm_set_pd(static_cast<double>(offset_y), static_cast<double>(offset_x_ - ShiftX));
#endif
}

PixelPoint PointMapper::MapByRule(PlotPoint point) const { return MapByRule(TPlotCommand{false, point.X, point.Y}); }

#if PLT_SSE2
// The values follow the member order of Lanes.
const PointMapper::Lanes PointMapper::kLanes{
    _mm_set1_pd(-0.0),         _mm_set_pd(-0.0, 0),         _mm_set1_pd(1.0 / UnitsPerPixel),
    _mm_set_pd(BaselineY, 0),  _mm_set1_pd(kRoundingShift), _mm_set_pd(kRoundingShift + BaselineY, kRoundingShift),
    _mm_set1_pd(kClearOfHalf),
};
#endif

PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent, std::int32_t offset_x,
                    std::int32_t offset_y) {
  return PointMapper(extent, offset_x, offset_y).Map(command);
}

}  // namespace plt
