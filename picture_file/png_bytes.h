// Writing a grey picture as a PNG file.
#pragma once

#include <string>

#include "grey_picture.h"

namespace plt {

// The bytes of a PNG file of `picture`, 8 bits of grey a pixel. Raises
// PlotError "Stream write error" when the encoder fails.
std::string PngBytes(const GreyPicture& picture);

}  // namespace plt
