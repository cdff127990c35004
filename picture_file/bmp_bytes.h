// Writing a picture as a BMP file.
#pragma once

#include <string>

#include "file_picture.h"

namespace plt {

// The bytes of a BMP file of `picture`: the file header, the 40-byte
// information header (100 dots per inch, no compression), then the rows from
// the bottom up, 24 bits a pixel (blue, green, red; a grey level three
// times), each row padded with zeros to a multiple of 4 bytes.
std::string BmpBytes(const FilePicture& picture);

}  // namespace plt
