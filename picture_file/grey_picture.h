// A picture of grey levels, as the picture files are written from.
#pragma once

#include <cstdint>
#include <vector>

namespace plt {

class Canvas;

struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // 0 black to 255 white, row after row from the top, `width` bytes a row
};

// The pixels of `canvas`, without the padding of its rows.
GreyPicture GreyPictureOf(const Canvas& canvas);

}  // namespace plt
