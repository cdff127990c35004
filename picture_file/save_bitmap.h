// Writing the picture to a BMP file.
#pragma once

class QString;

namespace plt {

class Canvas;

// Writes `picture` to `path` as a 24-bit BMP file, creating it or replacing
// it. The data goes to a temporary file in the same folder that is renamed
// into place only when complete, so a failure leaves any existing file
// untouched and no partial file behind. Raises PlotError with
// 'Cannot create file "PATH". REASON' when the file cannot be created and
// "Stream write error" when writing it fails.
void SavePictureAsBmp(const Canvas& picture, const QString& path);

}  // namespace plt
