// The picture of a redraw as the bytes of a BMP or PNG file.
#pragma once

#include <string>

namespace plt {

class Canvas;

enum class PictureFormat { kBmp, kPng };

// The bytes of a file of `format` holding `picture` scaled smoothly to
// `size` x `size` pixels (ScaleByArea): BMP files have 24 bits a pixel
// (BmpBytes), PNG files 8 bits of grey, or of each of red, green and blue
// where the picture has colour (PngBytes).
std::string PictureFileBytes(const Canvas& picture, PictureFormat format, int size);

}  // namespace plt
