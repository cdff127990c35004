// Smooth scaling of a picture by area averaging.
#pragma once

#include "file_picture.h"

namespace plt {

// `picture` scaled to `width` x `height` (each at least 1): every new pixel
// is the mean of the old pixels it covers, each weighted by the part of it
// that is covered, rounded to the nearest level, channel by channel. A line thinner than a new
// pixel therefore turns grey rather than vanishing; a picture scaled up by a
// whole factor repeats each pixel.
FilePicture ScaleByArea(const FilePicture& picture, int width, int height);

}  // namespace plt
