#include "dropped_file.h"

#include <QMimeData>

#include "file_names.h"

namespace plt {
namespace {

// The path of a "file:" URI, or empty for another scheme or host.
QByteArray LocalPath(const QByteArray& uri) {
  constexpr char kScheme[] = "file:";
  if (!uri.startsWith(kScheme)) return {};
  QByteArray path = uri.mid(sizeof kScheme - 1);
  if (path.startsWith("//")) {
    const qsizetype slash = path.indexOf('/', 2);
    const QByteArray host = path.mid(2, slash < 0 ? -1 : slash - 2);
    if (slash < 0 || (!host.isEmpty() && host != "localhost")) return {};
    path = path.mid(slash);
  }
  return path.startsWith('/') ? QByteArray::fromPercentEncoding(path) : QByteArray();
}

}  // namespace

// The list holds one URI a line, lines of comments starting with "#".
QString DroppedFile(const QMimeData& data) {
  for (const QByteArray& line : data.data(QStringLiteral("text/uri-list")).split('\n')) {
    const QByteArray uri = line.trimmed();
    if (uri.isEmpty() || uri.startsWith('#')) continue;
    return DecodedName(LocalPath(uri));
  }
  return {};
}

}  // namespace plt
