/*
 * Looks for a dot only after the last "/"; without a "/", lastIndexOf gives -1 and the whole path
 * is tested.
 */
#include "bmp_file_name.h"

namespace plt {

QString WithBmpExtension(const QString& path) {
  const QString file_name = path.mid(path.lastIndexOf('/') + 1);
  return file_name.contains('.') ? path : path + ".bmp";
}

}  // namespace plt
