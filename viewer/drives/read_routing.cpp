/*
 * Finds the longest mount point that contains a path; ReadRoutes collects the mount points once,
 * at construction.
 */
#include "read_routing.h"

#include "file_names.h"
#include "mounted_drives.h"

namespace plt {
namespace {

bool Holds(std::string_view mount_point, std::string_view path) {
  if (!path.starts_with(mount_point)) return false;
  // A "/" must follow the prefix, so "/mnt/a" holds "/mnt/a/x" but not "/mnt/ab".
  return path.size() == mount_point.size() || path[mount_point.size()] == '/';
}

}  // namespace

std::string HelperDrive(std::string_view path, std::span<const std::string> mount_points) {
  std::string drive;
  for (const std::string& mount_point : mount_points) {
    // The longest match wins, so a mount inside another takes its own paths.
    if (mount_point != "/" && mount_point.size() > drive.size() && Holds(mount_point, path)) drive = mount_point;
  }
  return drive;
}

ReadRoutes::ReadRoutes() {
  for (const QString& mount_point : RemoteMountPoints()) {
    helper_mount_points_.push_back(EncodedName(mount_point).toStdString());
  }
}

}  // namespace plt
