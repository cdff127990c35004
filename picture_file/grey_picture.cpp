#include "grey_picture.h"

#include <algorithm>

#include "canvas.h"

namespace plt {

GreyPicture GreyPictureOf(const Canvas& canvas) {
  GreyPicture picture{Canvas::kSize, Canvas::kSize,
                      std::vector<std::uint8_t>(std::size_t{Canvas::kSize} * Canvas::kSize)};
  for (int y = 0; y < Canvas::kSize; ++y) {
    const std::uint8_t* row = canvas.Bits() + std::size_t{Canvas::kStride} * y;
    std::copy(row, row + Canvas::kSize, picture.pixels.begin() + std::ptrdiff_t{Canvas::kSize} * y);
  }
  return picture;
}

}  // namespace plt
