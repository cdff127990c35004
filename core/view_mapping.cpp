#include "view_mapping.h"

#include <cfloat>
#include <cmath>

#include "extended.h"

namespace plt {
namespace {

// 64-bit addition that wraps instead of overflowing.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr double kSmallWholeLimit = 0x1p51;
// Adding 1.5 * 2^52 to a double of magnitude up to 2^51 leaves no bits below
// the units, so the sum is rounded to a whole number, a half to even.
constexpr double kRoundingShift = 0x1.8p52;
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to doubles");

// The whole number nearest to `value`, a half to the even one; for
// magnitudes up to 2^51.
double NearestWhole(double value) { return (value + kRoundingShift) - kRoundingShift; }

bool IsSmallWholeNumber(double value) {
  return std::fabs(value) < kSmallWholeLimit && NearestWhole(value) == value;
}

}  // namespace

void ScanExtent(TPlotExtent& extent, const TPlotCommand& command) {
  if (command.X > extent.MaxX) extent.MaxX = command.X;
  if (command.X < extent.MinX) extent.MinX = command.X;
}

PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent,
                    std::int32_t offset_x, std::int32_t offset_y) {
  const PixelPoint rounded = AreSmallWholeNumbers(command, extent)
                                 ? RoundedPositionOfWholeNumbers(command, extent)
                                 : RoundedPosition(command, extent);
  return PixelPoint{WrappingAdd(WrappingAdd(rounded.x, -ShiftX), offset_x),
                    WrappingAdd(rounded.y, offset_y)};
}

PixelPoint RoundedPosition(const TPlotCommand& command, const TPlotExtent& extent) {
  double u = command.X;
  if (extent.MaxX > 0) u = StoreAsDouble(static_cast<long double>(command.X) - extent.MinX);
  u = StoreAsDouble((static_cast<long double>(extent.MaxX) + u) / UnitsPerPixel);
  const double v = StoreAsDouble(static_cast<long double>(command.Y) / UnitsPerPixel);
  return PixelPoint{RoundToInt64(u), RoundToInt64(BaselineY - static_cast<long double>(v))};
}

// Whole numbers below 2^51 add and subtract exactly in either precision. A
// quotient N / 24 is (N / 8) / 3, whose binary digits past the integer part
// alternate forever, so its extended rounding never lands halfway between
// two doubles, and storing it rounds as one division in doubles does: u and
// v are the same doubles both ways. 250 - v is a half exactly when v is one;
// otherwise it lies at least 1/32 from every half, farther than rounding it
// to a double moves it (at most 1/64 below 2^48), so it rounds alike.
PixelPoint RoundedPositionOfWholeNumbers(const TPlotCommand& command, const TPlotExtent& extent) {
  const double u = (extent.MaxX + (extent.MaxX > 0 ? command.X - extent.MinX : command.X)) / UnitsPerPixel;
  const double v = command.Y / UnitsPerPixel;
  return PixelPoint{static_cast<std::int64_t>(NearestWhole(u)),
                    static_cast<std::int64_t>(NearestWhole(BaselineY - v))};
}

bool AreSmallWholeNumbers(const TPlotCommand& command, const TPlotExtent& extent) {
  return IsSmallWholeNumber(command.X) && IsSmallWholeNumber(command.Y) &&
         IsSmallWholeNumber(extent.MinX) && IsSmallWholeNumber(extent.MaxX);
}

void TestEdges(const PixelPoint& point, TEdgeFlags& flags) {
  if (point.x > PictureSize) flags.Right = true;
  if (point.x < 0) flags.Left = true;
  if (point.y > PictureSize) flags.Bottom = true;
  if (point.y < 0) flags.Top = true;
}

}  // namespace plt
