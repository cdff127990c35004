#include "mounted_drives.h"

#include <QFile>

#include "file_names.h"

namespace plt {
namespace {

bool IsNetworkFileSystem(const QString& type) {
  static const QStringList kNetworkTypes{"nfs", "nfs4", "cifs", "smb3"};
  return kNetworkTypes.contains(type);
}

bool IsUserFileSystem(const QString& mount_point, const QString& type) {
  const bool fuse = type == "fuse" || type == "fuseblk" || type.startsWith("fuse.");
  return fuse && !mount_point.startsWith("/run/");
}

bool Holds(const QString& drive, const QString& path) {
  if (drive == "/") return true;
  return path == drive || path.startsWith(drive + '/');
}

// A field of the mount table, where a blank, tab, newline or backslash in a
// name is written as a backslash and three octal digits.
QString Unescaped(const QByteArray& field) {
  QByteArray text;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool octal = false;
      const int code = field.mid(i + 1, 3).toInt(&octal, 8);
      if (octal) {
        text += static_cast<char>(code);
        i += 3;
        continue;
      }
    }
    text += field[i];
  }
  return DecodedName(text);
}

}  // namespace

bool IsDrive(const QString& mount_point, const QString& device, const QString& type) {
  return mount_point == "/" || device.startsWith("/dev/") || IsNetworkFileSystem(type) ||
         IsUserFileSystem(mount_point, type);
}

// Each line: ID, parent ID, device number, root, mount point, options,
// optional fields, "-", type, source, super-block options.
QStringList DrivesInMountInfo(const QByteArray& mount_info) {
  QStringList drives{"/"};
  for (const QByteArray& line : mount_info.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-");
    if (separator < 5 || separator + 2 >= fields.size()) continue;
    const QString mount_point = Unescaped(fields[4]);
    if (IsDrive(mount_point, Unescaped(fields[separator + 2]), Unescaped(fields[separator + 1])) &&
        !drives.contains(mount_point)) {
      drives.append(mount_point);
    }
  }
  drives.sort();
  return drives;
}

QStringList MountedDrives() {
  QFile table("/proc/self/mountinfo");
  if (!table.open(QIODevice::ReadOnly)) return {"/"};
  return DrivesInMountInfo(table.readAll());
}

QString DriveOf(const QString& path, const QStringList& drives) {
  QString best;
  for (const QString& drive : drives) {
    if (Holds(drive, path) && drive.size() > best.size()) best = drive;
  }
  return best;
}

}  // namespace plt
