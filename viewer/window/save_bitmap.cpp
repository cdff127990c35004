#include "save_bitmap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "bmp_bytes.h"
#include "file_picture.h"
#include "plot_error.h"

namespace plt {
namespace {

// The system's reason with trailing blanks, control characters and full
// stops removed.
QString TrimmedReason(QString reason) {
  while (!reason.isEmpty() && (reason.back() <= u' ' || reason.back() == u'.')) reason.chop(1);
  return reason;
}

// The system's text for why `path` cannot be created. The save file reports
// its own wording, so the reason is found again from the file system; what
// that cannot explain keeps the save file's words.
QString CreateFailureReason(const QString& path, const QString& save_file_reason) {
  const QByteArray file = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  struct stat status {};
  const bool exists = stat(file.constData(), &status) == 0;
  int error = 0;
  if (exists && S_ISDIR(status.st_mode)) {
    error = EISDIR;
  } else if (access(folder.constData(), W_OK) != 0 || (exists && access(file.constData(), W_OK) != 0)) {
    error = errno;
  }
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : save_file_reason;
}

PlotError CannotCreate(const QString& path, const QString& reason) {
  const QString message = QStringLiteral("Cannot create file \"%1\". %2").arg(path, TrimmedReason(reason));
  return PlotError(message.toStdString());
}

}  // namespace

void SavePictureAsBmp(const Canvas& picture, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    throw CannotCreate(path, CreateFailureReason(path, file.errorString()));
  }
  const std::string bytes = BmpBytes(FilePictureOf(picture));
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.commit()) throw PlotError("Stream write error");
}

}  // namespace plt
