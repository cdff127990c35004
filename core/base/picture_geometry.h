// The size of the picture and how its pixels lie in memory: one byte a
// pixel, row after row.
#pragma once

#include <cstdint>

namespace plt {

inline constexpr int PictureSize = 505;                      // picture width and height; edge limit
inline constexpr std::int64_t kLastPixel = PictureSize - 1;  // the last row and column
inline constexpr int kPictureStride = 508;                   // bytes per row, a multiple of 4

}  // namespace plt
