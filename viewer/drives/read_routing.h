// Which of the window's reads go through the read helper: those of drives
// that may stop answering (RemoteMountPoints: network shares, FUSE mounts).
// Reads of the root file system and of disks stay in the window's process,
// where they cost nothing extra. This is the one place that decides it, for
// the plot file's passes, the look-ups, the lists and the folder watch.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plt {

// The drive read through the helper that holds `path`, an absolute clean
// path in the file system's bytes: the longest of `mount_points`, "/" left
// out, that is `path` itself or one of its parent folders; empty when none
// is.
std::string HelperDrive(std::string_view path, std::span<const std::string> mount_points);

// True when `path` lies on one of `mount_points` other than "/".
inline bool ReadsThroughHelper(std::string_view path, std::span<const std::string> mount_points) {
  return !HelperDrive(path, mount_points).empty();
}

// The routes of reads as the mount table stood when it was made.
class ReadRoutes {
 public:
  ReadRoutes();

  // The drive read through the helper that holds `path` (HelperDrive);
  // empty when reads of `path` are made in this process.
  std::string HelperDriveOf(std::string_view path) const { return HelperDrive(path, helper_mount_points_); }
  bool ThroughHelper(std::string_view path) const { return ReadsThroughHelper(path, helper_mount_points_); }

 private:
  std::vector<std::string> helper_mount_points_;  // in the file system's bytes
};

}  // namespace plt
