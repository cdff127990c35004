// Which reads go through the read helper: those of drives that may stop
// answering. Reads of the root file system stay in the window's process,
// where they cost nothing extra.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plt {

// True when `path`, an absolute clean path in the file system's bytes, lies
// on one of `mount_points` other than "/": when one of them is `path`
// itself or one of its parent folders.
bool ReadsThroughHelper(std::string_view path, std::span<const std::string> mount_points);

}  // namespace plt
