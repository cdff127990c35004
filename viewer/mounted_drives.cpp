/*
 * Lists the mounted drives from Qt's volume information and finds the one that holds a path.
 * MountedDrives filters the volumes through IsDrive; DriveOf works on the text of a given list
 * alone.
 */
#include "mounted_drives.h"

#include <QStorageInfo>

namespace plt {
namespace {

bool IsNetworkFileSystem(const QString& type) {
  // Of the FUSE types only sshfs is named; others count as drives only if their device is under
  // /dev/.
  static const QStringList kNetworkTypes{"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"};
  return kNetworkTypes.contains(type);
}

bool Holds(const QString& drive, const QString& path) {
  if (drive == "/") return true;
  return path == drive || path.startsWith(drive + '/');
}

}  // namespace

bool IsDrive(const QString& mount_point, const QString& device, const QString& type) {
  return mount_point == "/" || device.startsWith("/dev/") || IsNetworkFileSystem(type);
}

QStringList MountedDrives() {
  QStringList drives;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString mount_point = volume.rootPath();
    if (IsDrive(mount_point, QString::fromLocal8Bit(volume.device()),
                QString::fromLocal8Bit(volume.fileSystemType())) &&
        !drives.contains(mount_point)) {
      drives.append(mount_point);
    }
  }
  // Ensures that DriveOf finds a drive for every absolute path, even if Qt does not list the root.
  if (!drives.contains("/")) drives.append("/");
  drives.sort();
  return drives;
}

QString DriveOf(const QString& path, const QStringList& drives) {
  QString best;
  for (const QString& drive : drives) {
    // With "/" and "/home", the path /home/a gives "/home" and /homework gives "/".
    if (Holds(drive, path) && drive.size() > best.size()) best = drive;
  }
  return best;
}

}  // namespace plt
