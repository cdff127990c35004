// The arithmetic between plotter units and picture pixels: the horizontal
// extent, the mapping of a move to a pixel, and the edge test.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "plot_line.h"

namespace plt {

inline constexpr int UnitsPerPixel = 24;  // plotter units per pixel, both axes
inline constexpr int ShiftX = 80;         // pixels taken off every column
inline constexpr int BaselineY = 250;     // picture row of plotter Y = 0
inline constexpr int PictureSize = 505;   // picture width and height; edge limit

// The horizontal extent of a plot. It always contains 0.
struct TPlotExtent {
  double MinX = 0;
  double MaxX = 0;
};

// On which sides some move lies beyond the picture.
struct TEdgeFlags {
  bool Left = false;
  bool Right = false;
  bool Top = false;
  bool Bottom = false;
};

// A pixel position; it may lie far outside the picture.
struct PixelPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Widens the extent to include the command's X.
inline void ScanExtent(TPlotExtent& extent, const TPlotCommand& command) {
  if (command.X > extent.MaxX) extent.MaxX = command.X;
  if (command.X < extent.MinX) extent.MinX = command.X;
}

// round(u) and round(250 - v) of MapPoint, formed in extended precision as
// the mapping is defined. Raises the errors of MapPoint.
PixelPoint RoundedPosition(const TPlotCommand& command, const TPlotExtent& extent);

// The sides beyond which pixels lie, as bits; collected over many moves and
// turned into flags once.
using EdgeMask = unsigned;
inline constexpr EdgeMask kBeyondRight = 1;
inline constexpr EdgeMask kBeyondBottom = 2;
inline constexpr EdgeMask kBeyondLeft = 4;
inline constexpr EdgeMask kBeyondTop = 8;

// The sides that `point` lies beyond. A point on row or column 505, just
// past the last pixel, lies beyond none.
inline EdgeMask EdgesOf(const PixelPoint& point) {
  return (point.x > PictureSize ? kBeyondRight : 0) | (point.y > PictureSize ? kBeyondBottom : 0) |
         (point.x < 0 ? kBeyondLeft : 0) | (point.y < 0 ? kBeyondTop : 0);
}

// The sides that some of many pixels lie beyond, found from the least and
// the largest column and row among them.
class PixelSpan {
 public:
  void Add(const PixelPoint& pixel) {
#if defined(__SSE2__) && defined(__x86_64__)
    // Converting to doubles keeps the order, and 0 and PictureSize exact.
    Add(_mm_set_pd(static_cast<double>(pixel.y), static_cast<double>(pixel.x)));
#else
    edges_ |= EdgesOf(pixel);
#endif
  }

#if defined(__SSE2__) && defined(__x86_64__)
  // A pixel as two doubles, the column in the low lane.
  void Add(__m128d pixel) {
    low_ = _mm_min_pd(low_, pixel);
    high_ = _mm_max_pd(high_, pixel);
  }

  EdgeMask Edges() const {
    return static_cast<EdgeMask>(_mm_movemask_pd(_mm_cmpgt_pd(high_, _mm_set1_pd(PictureSize)))) |
           static_cast<EdgeMask>(_mm_movemask_pd(_mm_cmplt_pd(low_, _mm_setzero_pd()))) << 2;
  }

 private:
  // Pixel (0, 0) lies beyond no side, so it can stand in for no pixel.
  __m128d low_ = _mm_setzero_pd();
  __m128d high_ = _mm_setzero_pd();
#else
  EdgeMask Edges() const { return edges_; }

 private:
  EdgeMask edges_ = 0;
#endif
};

// Sets the flag of every side in `edges`; never clears one.
inline void AddEdges(EdgeMask edges, TEdgeFlags& flags) {
  if (edges & kBeyondRight) flags.Right = true;
  if (edges & kBeyondLeft) flags.Left = true;
  if (edges & kBeyondBottom) flags.Bottom = true;
  if (edges & kBeyondTop) flags.Top = true;
}

// MapPoint for the moves of one pass: one extent, one pair of offsets.
class PointMapper {
 public:
  PointMapper(const TPlotExtent& extent, std::int32_t offset_x, std::int32_t offset_y);

  // The pixel of the move.
  PixelPoint Map(const TPlotCommand& command) const {
    PixelPoint pixel;
    EdgeMask edges = 0;  // the sides are not asked for here
    if (QuickMap(command, pixel, edges)) return pixel;
    const PixelPoint rounded = RoundedPosition(command, extent_);
    return PixelPoint{WrappingAdd(rounded.x, offset_x_ - ShiftX), WrappingAdd(rounded.y, offset_y_)};
  }

  // True when the extent is whole and narrow enough that every move whose X
  // and Y are whole numbers below 2^31 in magnitude can take MapWhole.
  bool MapsWholeMoves() const { return whole_quick_; }
  // Map for such a move, with no test of its own: the quick way is exact for
  // whole numbers even at a half. Adds the pixel to `span`.
  PixelPoint MapWhole(const TPlotCommand& command, PixelSpan& span) const {
#if defined(__SSE2__) && defined(__x86_64__)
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
  // extended arithmetic of RoundedPosition does; false, with nothing added
  // to `edges`, where it is not.
  bool QuickMap(const TPlotCommand& command, PixelPoint& pixel, EdgeMask& edges) const;

 private:
  static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to doubles");
  // Coordinates and extent below 2^40 in magnitude keep u and 250 - v within
  // 2^-12 of their exact values on either way: a few roundings, each of at
  // most 2^-52 relative, of sums below 2^42 before the division by 24. A
  // value farther than twice that from every half rounds to the same whole
  // number both ways.
  static constexpr double kQuickLimit = 0x1p40;
  static constexpr double kClearOfHalf = 0.5 - 0x1p-10;
  // Adding 1.5 * 2^52 to a double of magnitude up to 2^51 leaves no bits
  // below the units, so the sum is rounded to a whole number, a half to even;
  // its low 52 bits then hold that number plus 2^51.
  static constexpr double kRoundingShift = 0x1.8p52;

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
#if defined(__SSE2__) && defined(__x86_64__)
  // The constants of QuickMap, one value for each lane, kept in memory so
  // that the arithmetic reads them as it goes.
  struct Lanes {
    __m128d sign;            // -0 in both lanes
    __m128d y_sign;          // (0, -0)
    __m128d pixels_per_unit;  // the double nearest 1 / UnitsPerPixel
    __m128d baseline;        // (0, BaselineY)
    __m128d rounding_shift;
    __m128d rounded_baseline;  // baseline + rounding_shift
    __m128d clear_of_half;
  };
  static const Lanes kLanes;

  // The steps of QuickMap.
  static __m128d MoveLanes(const TPlotCommand& command) { return _mm_set_pd(command.Y, command.X); }
  __m128d Shifted(__m128d move) const { return _mm_add_pd(_mm_sub_pd(move, lane_subtrahend_), lane_addend_); }
  // u and -v, dividing by 24 as a multiplication by the double nearest
  // 1/24. That double is 1/24 (1 - 2^-54), so the product with a whole N
  // below 2^53 lies within N/24 2^-54 of N/24, less than half a unit in the
  // last place of N/24: a half k + 1/2 comes out exact, and every other
  // quotient lies at least 1/24 from a half. For whole moves and extent the
  // position rounds as in extended precision, halves included.
  static __m128d Scaled(__m128d shifted) {
    return _mm_xor_pd(_mm_mul_pd(shifted, kLanes.pixels_per_unit), kLanes.y_sign);
  }
  // The pixel of `scaled` with the baseline added, rounded and moved by the
  // offsets; `moved` gets it as doubles.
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
// 250 - Y / 24, each one double operation as in the scalar form. Adding 0
// to Y, or to u, can only turn -0 into +0, which rounds alike.
inline bool PointMapper::QuickMap(const TPlotCommand& command, PixelPoint& pixel, EdgeMask& edges) const {
#if defined(__SSE2__) && defined(__x86_64__)
  const Lanes& lanes = kLanes;
  const __m128d move = MoveLanes(command);
  const __m128d magnitude = _mm_andnot_pd(lanes.sign, move);
  if (_mm_movemask_pd(_mm_cmplt_pd(magnitude, lane_limit_)) != 3) return false;
  // The multiplication in Scaled adds two more roundings of at most 2^-53
  // relative: still within the bound above.
  const __m128d scaled = Scaled(Shifted(move));
  const __m128d position = _mm_add_pd(scaled, lanes.baseline);
  const __m128d nearest_whole = _mm_sub_pd(_mm_add_pd(position, lanes.rounding_shift), lanes.rounding_shift);
  const __m128d distance = _mm_andnot_pd(lanes.sign, _mm_sub_pd(position, nearest_whole));
  if (_mm_movemask_pd(_mm_cmplt_pd(distance, lanes.clear_of_half)) != 3) {
    const __m128d whole =
        _mm_cmpeq_pd(_mm_sub_pd(_mm_add_pd(move, lanes.rounding_shift), lanes.rounding_shift), move);
    if (!whole_extent_ || _mm_movemask_pd(whole) != 3) return false;
  }
  __m128d moved;
  pixel = Finish(scaled, moved);
  edges |= EdgesOf(pixel);
  return true;
#else
  if (!(std::fabs(command.X) < quick_limit_) || !(std::fabs(command.Y) < quick_limit_)) return false;
  const double u = (extent_.MaxX + (command.X - min_x_)) / UnitsPerPixel;
  const double w = BaselineY - command.Y / UnitsPerPixel;
  const double whole_u = NearestWhole(u);
  const double whole_w = NearestWhole(w);
  const bool clear_of_halves = std::fabs(u - whole_u) < kClearOfHalf && std::fabs(w - whole_w) < kClearOfHalf;
  if (!clear_of_halves && !(whole_extent_ && IsWhole(command.X) && IsWhole(command.Y))) return false;
  pixel = PixelPoint{static_cast<std::int64_t>(whole_u) + offset_x_ - ShiftX,
                     static_cast<std::int64_t>(whole_w) + offset_y_};
  edges |= EdgesOf(pixel);
  return true;
#endif
}

#if defined(__SSE2__) && defined(__x86_64__)
// The baseline and kRoundingShift are added in one rounding, which rounds
// the position to a whole number as adding them one by one would where it
// is clear of a half, and exactly at a half. The offsets are whole and
// small: the sums stay exact, and their low bits still hold the pixel plus
// 2^51.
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
PixelPoint MapPoint(const TPlotCommand& command, const TPlotExtent& extent,
                    std::int32_t offset_x, std::int32_t offset_y);

// Sets the flag of every side that `point` lies beyond; never clears one.
inline void TestEdges(const PixelPoint& point, TEdgeFlags& flags) { AddEdges(EdgesOf(point), flags); }

}  // namespace plt
