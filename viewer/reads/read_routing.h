// Which reads go through the read helper: those of drives that may stop
// answering. Reads of the root file system stay in the window's process,
// where they cost nothing extra.
#pragma once

#include <span>
#include <string>
#include <string_view>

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

}  // namespace plt
