/*
 * Copies a canvas into one closely packed buffer, with the palette deciding between one and three
 * channels.
 */
#include "file_picture.h"

#include <algorithm>

#include "canvas.h"

namespace plt {

FilePicture FilePictureOf(const Canvas& canvas) {
  const int width = canvas.Width();
  const Palette& palette = canvas.palette();
  const int channels = palette.HasOtherColours() ? 3 : 1;
  FilePicture picture{width, canvas.Height(), channels,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * canvas.Height() * channels)};
  // Runs on from row to row without a reset, which leaves out the canvas's padding.
  auto sample = picture.samples.begin();
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint8_t* row = canvas.Row(y);
    if (channels == 1) {
      // Here the canvas byte is itself the level; with colours it is looked up in the palette.
      sample = std::copy(row, row + width, sample);
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const Rgb colour = palette.ColourOf(row[x]);
      *sample++ = colour.red;
      *sample++ = colour.green;
      *sample++ = colour.blue;
    }
  }
  return picture;
}

}  // namespace plt
