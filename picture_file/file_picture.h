// A picture as the picture files are written from: grey levels, or red,
// green and blue levels where the drawing has colour.
#pragma once

#include <cstdint>
#include <vector>

namespace plt {

class Canvas;

struct FilePicture {
  int width = 0;
  int height = 0;
  int channels = 1;  // 1: a grey level a pixel; 3: red, green and blue levels
  // 0 (none, black) to 255 (white), row after row from the top, `width` *
  // `channels` bytes a row.
  std::vector<std::uint8_t> samples;
};

// The pixels of `canvas` without the padding of its rows: grey levels when
// it holds black and white only, its palette's colours otherwise.
FilePicture FilePictureOf(const Canvas& canvas);

}  // namespace plt
