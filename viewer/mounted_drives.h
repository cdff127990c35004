// The "drives" of the machine: the mounted file systems that hold files,
// named by their mount points.
#pragma once

#include <QString>
#include <QStringList>

namespace plt {

// True for a file system the user keeps files on: the root, block devices
// (disks, removable media, disk images) and network shares. Kernel and
// memory file systems such as proc, sysfs or tmpfs are not drives.
bool IsDrive(const QString& mount_point, const QString& device, const QString& type);

// The mount points of the mounted drives, sorted, the root first.
QStringList MountedDrives();

// The drive that holds `path`, an absolute clean path: the longest of
// `drives` that is `path` itself or one of its parent directories.
QString DriveOf(const QString& path, const QStringList& drives);

}  // namespace plt
