// The window's save: the picture to a BMP file.
#pragma once

class QString;

namespace plt {

class Canvas;

// Writes `picture` as it is to `path` as a BMP file of 24 bits a pixel
// (BmpBytes), creating the file or replacing it. The data goes to a
// temporary file in the same folder that is renamed into place only when
// complete, so a failure leaves any existing file untouched and no partial
// file behind. Raises PlotError with 'Cannot create file "PATH". REASON' when
// the file cannot be created and "Stream write error" when writing it fails.
void SavePictureAsBmp(const Canvas& picture, const QString& path);

}  // namespace plt
