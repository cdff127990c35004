// Helpers that describe pictures by their black pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas.h"

namespace plt::testing {

using Pixels = std::vector<PixelPoint>;

inline bool RowMajorLess(const PixelPoint& a, const PixelPoint& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

// Every black pixel of the picture, row by row. Rows are searched with
// memchr, so that tests that draw thousands of lines stay quick under the
// sanitizers.
inline Pixels BlackPixels(const Canvas& picture) {
  constexpr auto kBlack = static_cast<int>(Colour::kBlack);
  Pixels black;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* const row = picture.Row(y);
    const std::uint8_t* const end = row + picture.Width();
    for (const std::uint8_t* at = row; (at = static_cast<const std::uint8_t*>(std::memchr(at, kBlack, end - at)));
         ++at) {
      black.push_back(PixelPoint{at - row, y});
    }
  }
  return black;
}

// The pixels from (x0, y0) to (x1, y1) inclusive along one row or column.
inline Pixels PixelRun(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  Pixels run;
  for (std::int64_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
    for (std::int64_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y) run.push_back({x, y});
  }
  return run;
}

// The union of pixel lists, row by row, as BlackPixels lists them.
inline Pixels Sorted(std::vector<Pixels> parts) {
  Pixels all;
  for (const Pixels& part : parts) all.insert(all.end(), part.begin(), part.end());
  std::sort(all.begin(), all.end(), RowMajorLess);
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

}  // namespace plt::testing
