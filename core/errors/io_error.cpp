/*
 * Sorts errno values into groups that share one user-facing message, while the error keeps the
 * exact code for its callers.
 */
#include <cerrno>

#include "plot_error.h"

namespace plt {

IoError IoErrorFromErrno(int code) {
  switch (code) {
    case ENOENT:
      return IoError(code, "File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IoError(code, "Invalid filename");
    case EMFILE:
    case ENFILE:
      return IoError(code, "Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
      return IoError(code, "File access denied");
    case ENOSPC:
      return IoError(code, "Disk full");
    // A code outside the groups shows its number, so 5 gives "I/O error 5".
    default:
      return IoError(code, "I/O error " + std::to_string(code));
  }
}

}  // namespace plt
