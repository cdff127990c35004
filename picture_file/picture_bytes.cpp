/*
 * Takes the canvas's samples, scales them if needed and encodes them.
 */
#include "picture_bytes.h"

#include "area_scaling.h"
#include "bmp_bytes.h"
#include "canvas.h"
#include "png_bytes.h"

namespace plt {

std::string PictureFileBytes(const Canvas& picture, PictureFormat format, int size) {
  FilePicture file_picture = FilePictureOf(picture);
  // One differing side is enough, so a canvas that isn't square is scaled at any size.
  if (size != picture.Width() || size != picture.Height()) file_picture = ScaleByArea(file_picture, size, size);
  return format == PictureFormat::kPng ? PngBytes(file_picture) : BmpBytes(file_picture);
}

}  // namespace plt
