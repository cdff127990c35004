// The arithmetic between plotter units and picture pixels: the mapping of a
// move to a pixel, exactly as extended precision rounds it, and its quick
// form in doubles.
//
// Why the quick form is exact. Each point is cited where it is used.
//  1. Coordinates and extent below kQuickLimit = 2^40 in magnitude keep u and
//     250 - v within 2^-12 of their exact values on either way: a few
//     roundings, each of at most 2^-52 relative, of sums below 2^42 before
//     the division by 24 (the multiplication by the double nearest 1/24 adds
//     two more of at most 2^-53 relative). A value farther than twice that
//     from every half (kClearOfHalf) rounds to the same whole number both ways.
//  2. Adding kRoundingShift = 1.5 * 2^52 to a double of magnitude up to 2^51
//     leaves no bits below the units, so the sum is rounded to a whole number,
//     a half to even; its low 52 bits then hold that number plus 2^51.
//  3. With whole moves and a whole extent the quick form is exact even at a
//     half. The double nearest 1/24 is 1/24 (1 - 2^-54), so its product with a
//     whole N below 2^53 lies within N/24 2^-54 of N/24, less than half a unit
//     in the last place of N/24: a half k + 1/2 comes out exact, and every
//     other quotient lies at least 1/24 from a half.
//  4. The plain form divides by 24 instead. Whole numbers below 2^51 add and
//     subtract exactly in either precision. N / 24 is (N / 8) / 3, whose
//     binary digits past the integer part alternate forever, so its extended
//     rounding never lands halfway between two doubles, and storing it rounds
//     as one division in doubles does: u and v are the same doubles both ways.
//     250 - v is a half exactly when v is one; otherwise it lies at least 1/32
//     from every half, farther than rounding it to a double moves it (at most
//     1/64 below 2^48), so it rounds alike.
//  5. The baseline and kRoundingShift added in one rounding round the position
//     to a whole number as adding them one by one would where it is clear of a
//     half (1), and exactly at a half (3). The offsets are whole and small:
//     the sums stay exact, and their low bits still hold the pixel plus 2^51.
//  6. Adding 0 to Y, or to u, can only turn -0 into +0, which rounds alike.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "move_sink.h"
#include "picture_geometry.h"
#include "pixel_span.h"
#include "plot_types.h"
#include "simd.h"

namespace plt {

inline constexpr int UnitsPerPixel = 24;  // plotter units per pixel, both axes
inline constexpr int ShiftX = 80;         // pixels taken off every column
inline constexpr int BaselineY = 250;     // picture row of plotter Y = 0

// round(u) and round(250 - v) of MapPoint, formed in extended precision as
// the mapping is defined. Raises the errors of MapPoint.
PixelPoint PositionByRule(const TPlotCommand& command, const TPlotExtent& extent);

// MapPoint for the moves of one pass: one extent, one pair of offsets.
class PointMapper {
 public:
  PointMapper(const TPlotExtent& extent, std::int32_t offset_x, std::int32_t offset_y);

  // The length in pixels of a plotter unit.
  static constexpr double PixelsPerUnit() { return 1.0 / UnitsPerPixel; }

  // The pixel of the move.
  PixelPoint Map(const TPlotCommand& command) const {
    PixelPoint pixel;
    if (QuickMap(command, pixel)) return pixel;
    return MapByRule(command);
  }
  // The pixel of a point, as of a move there.
  PixelPoint Map(const PlotPoint& point) const {
    PixelPoint pixel;
    if (QuickMap(TPlotCommand{false, point.X, point.Y}, pixel)) return pixel;
    return MapByRule(point);
  }

  // True when the extent is whole and narrow enough that every move whose X
  // and Y are whole numbers below 2^31 in magnitude can take MapWhole.
  bool MapsWholeMoves() const { return whole_quick_; }
  // Map for such a move, with no test of its own: the quick way is exact for
  // whole numbers even at a half (3, 4). Adds the pixel to `span`.
  PixelPoint MapWhole(const TPlotCommand& command, PixelSpan& span) const {
#if PLT_SSE2
    __m128d moved;
    const PixelPoint pixel = Finish(Scaled(Shifted(MoveLanes(command))), moved);
    span.Add(moved);
    return pixel;
#else
    const PixelPoint pixel = Map(command);
    span.Add(pixel);
    return pixel;
#endif
  }

  // Map in plain double arithmetic, where that is sure to round as the
  // extended arithmetic of PositionByRule does (1 to 6); false where it is
  // not.
  bool QuickMap(const TPlotCommand& command, PixelPoint& pixel) const;

 private:
  static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to doubles");
  static constexpr double kQuickLimit = 0x1p40;          // (1)
  static constexpr double kClearOfHalf = 0.5 - 0x1p-10;  // (1)
  static constexpr double kRoundingShift = 0x1.8p52;     // (2)

  // Map by PositionByRule, for the moves QuickMap leaves.
  PixelPoint MapByRule(const TPlotCommand& command) const {
    const PixelPoint rounded = PositionByRule(command, extent_);
    return PixelPoint{WrappingAdd(rounded.x, offset_x_ - ShiftX), WrappingAdd(rounded.y, offset_y_)};
  }
  // The same for a point, out of line and passed in registers, so that the
  // callers of the quick way keep no copy of the point in memory.
  PixelPoint MapByRule(PlotPoint point) const;

  static double NearestWhole(double value) { return (value + kRoundingShift) - kRoundingShift; }
  static bool IsWhole(double value) { return NearestWhole(value) == value; }
  // 64-bit addition that wraps instead of overflowing.
  static std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
  }

  TPlotExtent extent_;
  double min_x_;        // what is taken off X: MinX when MaxX > 0, else 0
  double quick_limit_;  // kQuickLimit, or 0 when the extent is too wide for the quick way
  bool whole_extent_;
  bool whole_quick_;  // whole_extent_, and the extent below kQuickLimit
  std::int64_t offset_x_;
  std::int64_t offset_y_;
#if PLT_SSE2
  // The constants of QuickMap, one value for each lane, kept in memory so
  // that the arithmetic reads them as it goes.
  struct Lanes {
    __m128d sign;             // -0 in both lanes
    __m128d y_sign;           // (0, -0)
    __m128d pixels_per_unit;  // the double nearest 1 / UnitsPerPixel
    __m128d baseline;         // (0, BaselineY)
    __m128d rounding_shift;
    __m128d rounded_baseline;  // baseline + rounding_shift
    __m128d clear_of_half;
  };
  static const Lanes kLanes;

  // The steps of QuickMap.
  static __m128d MoveLanes(const TPlotCommand& command) { return _mm_set_pd(command.Y, command.X); }
  __m128d Shifted(__m128d move) const { return _mm_add_pd(_mm_sub_pd(move, lane_subtrahend_), lane_addend_); }
  // u and -v, dividing by 24 as a multiplication by the double nearest 1/24
  // (3).
  static __m128d Scaled(__m128d shifted) {
    return _mm_xor_pd(_mm_mul_pd(shifted, kLanes.pixels_per_unit), kLanes.y_sign);
  }
  // The pixel of `scaled` with the baseline added, rounded and moved by the
  // offsets (5); `moved` gets it as doubles.
  PixelPoint Finish(__m128d scaled, __m128d& moved) const;

  // The members above, one value for each lane of QuickMap.
  __m128d lane_limit_;
  __m128d lane_subtrahend_;  // (min_x, 0)
  __m128d lane_addend_;      // (MaxX, 0)
  __m128d lane_offsets_;     // (offset_x - ShiftX, offset_y)
#endif
};

// Both coordinates go through the same steps side by side, X in the low
// lane and Y in the high one: u = (MaxX + (X - min_x)) / 24 and
// 250 - Y / 24, each one double operation as in the plain form (6).
inline bool PointMapper::QuickMap(const TPlotCommand& command, PixelPoint& pixel) const {
#if PLT_SSE2
  const Lanes& lanes = kLanes;
  const __m128d move = MoveLanes(command);
  const __m128d magnitude = _mm_andnot_pd(lanes.sign, move);
  if (_mm_movemask_pd(_mm_cmplt_pd(magnitude, lane_limit_)) != 3) return false;  // (1)
  const __m128d scaled = Scaled(Shifted(move));
  const __m128d position = _mm_add_pd(scaled, lanes.baseline);
  const __m128d nearest_whole = _mm_sub_pd(_mm_add_pd(position, lanes.rounding_shift), lanes.rounding_shift);
  const __m128d distance = _mm_andnot_pd(lanes.sign, _mm_sub_pd(position, nearest_whole));
  if (_mm_movemask_pd(_mm_cmplt_pd(distance, lanes.clear_of_half)) != 3) {  // (1), else (3)
    const __m128d whole = _mm_cmpeq_pd(_mm_sub_pd(_mm_add_pd(move, lanes.rounding_shift), lanes.rounding_shift), move);
    if (!whole_extent_ || _mm_movemask_pd(whole) != 3) return false;
  }
  __m128d moved;
  pixel = Finish(scaled, moved);
  return true;
#else
  if (!(std::fabs(command.X) < quick_limit_) || !(std::fabs(command.Y) < quick_limit_)) return false;
  const double u = (extent_.MaxX + (command.X - min_x_)) / UnitsPerPixel;
  const double w = BaselineY - command.Y / UnitsPerPixel;
  const double whole_u = NearestWhole(u);
  const double whole_w = NearestWhole(w);
  const bool clear_of_halves = std::fabs(u - whole_u) < kClearOfHalf && std::fabs(w - whole_w) < kClearOfHalf;
  // (1), else (4)
  if (!clear_of_halves && !(whole_extent_ && IsWhole(command.X) && IsWhole(command.Y))) return false;
  pixel = PixelPoint{static_cast<std::int64_t>(whole_u) + offset_x_ - ShiftX,
                     static_cast<std::int64_t>(whole_w) + offset_y_};
  return true;
#endif
}

#if PLT_SSE2
inline PixelPoint PointMapper::Finish(__m128d scaled, __m128d& moved) const {
  const __m128d moved_up = _mm_add_pd(_mm_add_pd(scaled, kLanes.rounded_baseline), lane_offsets_);
  moved = _mm_sub_pd(moved_up, kLanes.rounding_shift);
  const __m128i whole_pixel = _mm_sub_epi64(_mm_castpd_si128(moved_up), _mm_castpd_si128(kLanes.rounding_shift));
  return PixelPoint{_mm_cvtsi128_si64(whole_pixel), _mm_cvtsi128_si64(_mm_unpackhi_epi64(whole_pixel, whole_pixel))};
}
#endif

// Maps a move to a pixel under the pan offsets. Raises "Floating point
// overflow" when X - MinX is beyond the double range and "Invalid floating
// point operation" when a rounded coordinate reaches 2^63 in magnitude.
PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent, std::int32_t offset_x,
                    std::int32_t offset_y);

}  // namespace plt
