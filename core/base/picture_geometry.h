// The size of the fixed view's picture, and how the pixels of any picture
// lie in memory: one byte a pixel, row after row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plot_types.h"

namespace plt {

inline constexpr int PictureSize = 505;  // the fixed view's picture width and height; its edge limit

// The pixels of a picture `width` wide and `height` tall, `stride` bytes a
// row: the width rounded up to a multiple of 4. 505 x 505 by default.
struct PixelGrid {
  std::int64_t width = PictureSize;
  std::int64_t height = PictureSize;
  std::int64_t stride = RowStride(PictureSize);

  static constexpr std::int64_t RowStride(std::int64_t width) { return (width + 3) / 4 * 4; }
  static constexpr PixelGrid Of(int width, int height) { return PixelGrid{width, height, RowStride(width)}; }

  constexpr std::int64_t LastX() const { return width - 1; }   // the last column
  constexpr std::int64_t LastY() const { return height - 1; }  // the last row
  constexpr std::size_t Bytes() const { return static_cast<std::size_t>(stride * height); }

  // The point is a pixel of the picture; both tests are made without a
  // branch.
  constexpr bool Contains(const PixelPoint& point) const {
    return (static_cast<std::uint64_t>(point.x) < static_cast<std::uint64_t>(width)) &
           (static_cast<std::uint64_t>(point.y) < static_cast<std::uint64_t>(height));
  }

  friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// The fixed view's picture; drawing code that takes it as a constant lets the
// compiler work with its numbers.
inline constexpr PixelGrid kFixedViewGrid{};

}  // namespace plt
