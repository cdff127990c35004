// The black pixels of a picture read back from a file, as pixels.h lists
// those of a canvas; and those of any colour but white.
#pragma once

#include <QImage>

#include "pixels.h"

namespace plt::testing {

inline Pixels BlackPixels(const QImage& image) {
  Pixels black;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(0, 0, 0)) black.push_back(PixelPoint{x, y});
    }
  }
  return black;
}

inline Pixels DrawnPixels(const QImage& image) {
  Pixels drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) drawn.push_back(PixelPoint{x, y});
    }
  }
  return drawn;
}

}  // namespace plt::testing
