/*
 * Copies a canvas row by row into a grey buffer without gaps.
 */
#include "grey_picture.h"

#include <algorithm>

#include "canvas.h"

namespace plt {

GreyPicture GreyPictureOf(const Canvas& canvas) {
  const int width = canvas.Width();
  GreyPicture picture{width, canvas.Height(),
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * canvas.Height())};
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint8_t* row = canvas.Row(y);
    // Row 3 of a 505-pixel-wide canvas goes to offset 1515, computed in ptrdiff_t rather than int.
    std::copy(row, row + width, picture.pixels.begin() + std::ptrdiff_t{width} * y);
  }
  return picture;
}

}  // namespace plt
