/*
 * Saves a canvas as BMP by passing a converted copy to Qt's image writer, which writes into a
 * QSaveFile.
 */
#include "save_bitmap.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include "canvas.h"
#include "plot_error.h"

namespace plt {
namespace {

// The system's reason with trailing blanks, control characters and full
// stops removed.
QString TrimmedReason(QString reason) {
  while (!reason.isEmpty() && (reason.back() <= u' ' || reason.back() == u'.')) reason.chop(1);
  return reason;
}

PlotError CannotCreate(const QString& path, const QString& reason) {
  const QString message =
      QStringLiteral("Cannot create file \"%1\". %2").arg(path, TrimmedReason(reason));
  return PlotError(message.toStdString());
}

QImage ToImage(const Canvas& picture) {
  // This image only borrows the canvas's memory; the conversion makes the copy that is returned.
  const QImage grey(picture.Bits(), Canvas::kSize, Canvas::kSize, Canvas::kStride,
                    QImage::Format_Grayscale8);
  return grey.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void SavePictureAsBmp(const Canvas& picture, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw CannotCreate(path, file.errorString());
  QImageWriter writer(&file, "bmp");
  // The commit runs only after a successful write; without it QSaveFile discards the new data.
  if (!writer.write(ToImage(picture)) || !file.commit()) throw PlotError("Stream write error");
}

}  // namespace plt
