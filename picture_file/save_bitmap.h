// Writing the picture to a BMP or PNG file.
#pragma once

class QString;

namespace plt {

class Canvas;

enum class PictureFormat { Bmp, Png };

// Writes `picture` to `path` in `format`, scaled smoothly to `size` x `size`
// pixels (thin lines turn grey rather than vanish), creating the file or
// replacing it; BMP files have 24 bits per pixel. The data goes to a
// temporary file in the same folder that is renamed into place only when
// complete, so a failure leaves any existing file untouched and no partial
// file behind. Raises PlotError with 'Cannot create file "PATH". REASON' when
// the file cannot be created and "Stream write error" when writing it fails.
void SavePicture(const Canvas& picture, const QString& path, PictureFormat format, int size);

// Writes `picture` as it is to `path` as a BMP file, as SavePicture does.
void SavePictureAsBmp(const Canvas& picture, const QString& path);

}  // namespace plt
