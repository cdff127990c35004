// The "drives" of the machine: the mounted file systems that hold files,
// named by their mount points. They are found in the kernel's mount table
// alone, so a file system that does not answer never holds them up.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plt {

// True for a file system the user keeps files on: the root, block devices
// (disks, removable media, disk images), network shares and FUSE file
// systems outside the session's own /run. Kernel and memory file systems
// such as proc, sysfs or tmpfs are not drives.
bool IsDrive(const QString& mount_point, const QString& device, const QString& type);

// The mount points of the drives listed in `mount_info`, text in the form
// of /proc/self/mountinfo; sorted, the root first, each once.
QStringList DrivesInMountInfo(const QByteArray& mount_info);

// The mount points of the mounted drives, from /proc/self/mountinfo.
QStringList MountedDrives();

// The mount points listed in `mount_info` of the file systems that may stop
// answering while the machine goes on: network shares and FUSE file
// systems, whose server is a process of its own. Disks are not among them.
QStringList RemoteMountPointsInMountInfo(const QByteArray& mount_info);

// The same for the file systems mounted now.
QStringList RemoteMountPoints();

// The drive that holds `path`, an absolute clean path: the longest of
// `drives` that is `path` itself or one of its parent directories.
QString DriveOf(const QString& path, const QStringList& drives);

}  // namespace plt
