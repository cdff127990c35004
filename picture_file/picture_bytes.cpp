#include "picture_bytes.h"

#include "area_scaling.h"
#include "bmp_bytes.h"
#include "canvas.h"
#include "png_bytes.h"

namespace plt {

std::string PictureFileBytes(const Canvas& picture, PictureFormat format, int size) {
  GreyPicture grey = GreyPictureOf(picture);
  if (size != picture.Width() || size != picture.Height()) grey = ScaleByArea(grey, size, size);
  return format == PictureFormat::Png ? PngBytes(grey) : BmpBytes(grey);
}

}  // namespace plt
