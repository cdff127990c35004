// The edge test: on which sides of the picture pixels lie.
#pragma once

#include <algorithm>

#include "picture_geometry.h"
#include "plot_types.h"
#include "simd.h"

namespace plt {

// Sets the flag of every side that `point` lies beyond; never clears one. A
// point on row or column 505, just past the last pixel, lies beyond none.
inline void TestEdges(const PixelPoint& point, TEdgeFlags& flags) {
  if (point.x > PictureSize) flags.Right = true;
  if (point.x < 0) flags.Left = true;
  if (point.y < 0) flags.Top = true;
  if (point.y > PictureSize) flags.Bottom = true;
}

// The sides that some of many pixels lie beyond, found from the least and
// the largest column and row among them.
class PixelSpan {
 public:
#if PLT_SSE2
  void Add(const PixelPoint& pixel) {
    // Converting to doubles keeps the order, and 0 and PictureSize exact.
    Add(_mm_set_pd(static_cast<double>(pixel.y), static_cast<double>(pixel.x)));
  }

  // A pixel as two doubles, the column in the low lane.
  void Add(__m128d pixel) {
    low_ = _mm_min_pd(low_, pixel);
    high_ = _mm_max_pd(high_, pixel);
  }

  TEdgeFlags Edges() const {
    const int beyond_high = _mm_movemask_pd(_mm_cmpgt_pd(high_, _mm_set1_pd(PictureSize)));
    const int beyond_low = _mm_movemask_pd(_mm_cmplt_pd(low_, _mm_setzero_pd()));
    return TEdgeFlags{(beyond_low & 1) != 0, (beyond_high & 1) != 0, (beyond_low & 2) != 0, (beyond_high & 2) != 0};
  }

 private:
  // Pixel (0, 0) lies beyond no side, so it can stand in for no pixel.
  __m128d low_ = _mm_setzero_pd();
  __m128d high_ = _mm_setzero_pd();
#else
  void Add(const PixelPoint& pixel) {
    low_ = PixelPoint{std::min(low_.x, pixel.x), std::min(low_.y, pixel.y)};
    high_ = PixelPoint{std::max(high_.x, pixel.x), std::max(high_.y, pixel.y)};
  }

  TEdgeFlags Edges() const {
    TEdgeFlags flags;
    TestEdges(low_, flags);
    TestEdges(high_, flags);
    return flags;
  }

 private:
  // Pixel (0, 0) lies beyond no side, so it can stand in for no pixel.
  PixelPoint low_;
  PixelPoint high_;
#endif
};

}  // namespace plt
