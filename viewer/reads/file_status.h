// What a path names, as a stat of it finds.
#pragma once

#include <cstdint>
#include <string>

#include "read_protocol.h"

namespace plt {

struct FileStatus {
  int error = 0;  // the errno value when the path cannot be looked up
  FileType type = FileType::kOther;
  std::uint64_t size = 0;
};

// Looks `path` up (links followed) in this process.
FileStatus LookUpPath(const std::string& path);

}  // namespace plt
