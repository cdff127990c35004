// Writing a picture as a PNG file.
#pragma once

#include <string>

#include "file_picture.h"

namespace plt {

// The bytes of a PNG file of `picture`, 8 bits of grey a pixel, or 8 bits
// each of red, green and blue for a picture with colour. Raises PlotError
// "Stream write error" when the encoder fails.
std::string PngBytes(const FilePicture& picture);

}  // namespace plt
