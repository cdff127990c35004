// A file of this machine's file system, read with positioned reads of its
// descriptor, to the size it had when it was opened.
#pragma once

#include <memory>
#include <string>

#include "byte_source.h"

namespace plt {

// Opens the regular file at `path` read-only. Anything but a regular file is
// refused with "File access denied"; other failures raise the IoError of
// their errno.
std::shared_ptr<const ByteSource> OpenLocalFile(const std::string& path);

}  // namespace plt
