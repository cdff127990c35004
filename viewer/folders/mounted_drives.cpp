/*
 * Parses the text of the kernel's mount table into mount point, device and type, then selects
 * entries by those three fields. The functions without a text argument read the table afresh on
 * each call and pass it to the parsing ones, so nothing is cached between calls. Lookup of a
 * path's drive is separate: it compares text against a list that the caller supplies.
 */
#include "mounted_drives.h"

#include <vector>

#include <QFile>

#include "file_names.h"

namespace plt {
namespace {

struct Mount {
  QString mount_point;
  QString device;
  QString type;
};

bool IsNetworkFileSystem(const QString& type) {
  static const QStringList kNetworkTypes{"nfs", "nfs4", "cifs", "smb3"};
  return kNetworkTypes.contains(type);
}

bool IsFuse(const QString& type) { return type == "fuse" || type == "fuseblk" || type.startsWith("fuse."); }

// The closing slash limits the exclusion to what lies below /run: /run/user/1000/doc is left out,
// /running/disk is not.
bool IsUserFileSystem(const QString& mount_point, const QString& type) {
  return IsFuse(type) && !mount_point.startsWith("/run/");
}

// The root needs its own case, since "/" plus a slash would match no clean path. The added slash
// keeps /home from holding /homework.
bool Holds(const QString& drive, const QString& path) {
  if (drive == "/") return true;
  return path == drive || path.startsWith(drive + '/');
}

// A field of the mount table, where a blank, tab, newline or backslash in a
// name is written as a backslash and three octal digits.
QString Unescaped(const QByteArray& field) {
  QByteArray text;
  for (qsizetype i = 0; i < field.size(); ++i) {
    // All three digits must be present: in "\040" the backslash is at 0 and 0 + 3 < 4 holds. The
    // text then becomes byte 32, a blank. A backslash without three octal digits after it is kept
    // as it stands.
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
  // Decoded only once all bytes are joined, because one character may be spread over several
  // escaped bytes.
  return DecodedName(text);
}

// Each line: ID, parent ID, device number, root, mount point, options,
// optional fields, "-", type, source, super-block options. Lines cut short
// are passed over.
std::vector<Mount> MountsInMountInfo(const QByteArray& mount_info) {
  std::vector<Mount> mounts;
  for (const QByteArray& line : mount_info.split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-");
    // The number of optional fields varies, so type and source are found from the "-". A missing
    // "-" gives -1 and fails the first test, as the empty piece after the last newline does; the
    // tests also keep each index below within the list.
    if (separator < 5 || separator + 2 >= fields.size()) continue;
    mounts.push_back({Unescaped(fields[4]), Unescaped(fields[separator + 2]), Unescaped(fields[separator + 1])});
  }
  return mounts;
}

QByteArray MountTable() {
  QFile table("/proc/self/mountinfo");
  // A table that cannot be opened counts as empty, which yields the root alone as drive and no
  // remote mount points.
  return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

}  // namespace

bool IsDrive(const QString& mount_point, const QString& device, const QString& type) {
  return mount_point == "/" || device.startsWith("/dev/") || IsNetworkFileSystem(type) ||
         IsUserFileSystem(mount_point, type);
}

QStringList DrivesInMountInfo(const QByteArray& mount_info) {
  // Listed beforehand so that the root is there even for an empty table; its own line is then
  // dropped as a duplicate.
  QStringList drives{"/"};
  for (const Mount& mount : MountsInMountInfo(mount_info)) {
    if (IsDrive(mount.mount_point, mount.device, mount.type) && !drives.contains(mount.mount_point)) {
      drives.append(mount.mount_point);
    }
  }
  // "/" sorts first because it is a prefix of every other absolute path.
  drives.sort();
  return drives;
}

QStringList MountedDrives() { return DrivesInMountInfo(MountTable()); }

// Keeps the table's order and repeated mount points, unlike DrivesInMountInfo.
QStringList RemoteMountPointsInMountInfo(const QByteArray& mount_info) {
  QStringList mount_points;
  for (const Mount& mount : MountsInMountInfo(mount_info)) {
    if (IsNetworkFileSystem(mount.type) || IsFuse(mount.type)) mount_points.append(mount.mount_point);
  }
  return mount_points;
}

QStringList RemoteMountPoints() { return RemoteMountPointsInMountInfo(MountTable()); }

QString DriveOf(const QString& path, const QStringList& drives) {
  QString best;
  for (const QString& drive : drives) {
    // For /home/user/disk/plots, "/" (1), "/home" (5) and "/home/user/disk" (15) all hold the
    // path, and the longest wins. The result is empty when no drive holds it.
    if (Holds(drive, path) && drive.size() > best.size()) best = drive;
  }
  return best;
}

}  // namespace plt
