/*
 * Turns one stat call into an error number, a file type and a size.
 */
#include "file_status.h"

#include <sys/stat.h>

#include <cerrno>

namespace plt {

FileStatus LookUpPath(const std::string& path) {
  struct stat status {};
  // On failure the type stays kOther and the size 0, so callers must test error first.
  if (stat(path.c_str(), &status) != 0) return FileStatus{.error = errno};
  const FileType type = S_ISREG(status.st_mode)   ? FileType::kFile
                        : S_ISDIR(status.st_mode) ? FileType::kFolder
                                                  : FileType::kOther;
  return FileStatus{.error = 0, .type = type, .size = static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace plt
