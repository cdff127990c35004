/*
 * Decides by comparing text alone whether a path lies at or below a mount point other than the
 * root.
 */
#include "read_routing.h"

#include <algorithm>

namespace plt {
namespace {

bool Holds(std::string_view mount_point, std::string_view path) {
  if (!path.starts_with(mount_point)) return false;
  // Without the slash test, /mnt/a would also hold /mnt/ab.
  return path.size() == mount_point.size() || path[mount_point.size()] == '/';
}

}  // namespace

bool ReadsThroughHelper(std::string_view path, std::span<const std::string> mount_points) {
  return std::any_of(mount_points.begin(), mount_points.end(),
                     [path](const std::string& mount_point) { return mount_point != "/" && Holds(mount_point, path); });
}

}  // namespace plt
