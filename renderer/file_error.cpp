/*
 * Composes the message in one place, so that an errno value and a caller's own cause read alike.
 */
#include "file_error.h"

#include <cstring>

namespace plt {

std::string FileMessage(const std::string& name, const std::string& cause) {
  return "plt-render: " + (name.empty() ? std::string("''") : name) + ": " + cause;
}

FileError FileErrorOf(const std::string& name, int error) { return FileError(FileMessage(name, std::strerror(error))); }

}  // namespace plt
