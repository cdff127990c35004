// The outline of a line drawn wider than a pixel: the band of its width
// around the segment, with round ends.
#pragma once

#include <vector>

#include "plot_types.h"

namespace plt {

// Lines at least this many pixels wide are drawn as their outline, thinner
// ones one pixel wide.
inline constexpr double kWideLinePixels = 2;

// Writes to `outline` the corners of one ring around every point within
// width / 2 of the segment from `from` to `to` (a disc when they are the
// same): a half circle around each end, joined by the two sides. The
// corners stay within a pixel of the exact shape, at most kMaxCapCorners a
// half circle, and within +-2^62.
void WideLineOutline(PixelPoint from, PixelPoint to, double width, std::vector<PixelPoint>& outline);

inline constexpr int kMaxCapCorners = 32;

}  // namespace plt
