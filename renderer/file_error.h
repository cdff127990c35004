// The renderer's messages about a file: "plt-render: NAME: CAUSE", with the
// name as the command line gave it, so that the user sees which of INPUT
// and OUTPUT failed and why.
#pragma once

#include <stdexcept>
#include <string>

namespace plt {

// A file of the render that cannot be read or written; what() is the whole
// message.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "plt-render: NAME: CAUSE"; an empty name is shown as ''.
std::string FileMessage(const std::string& name, const std::string& cause);

// The FileError for `name` with the system's text for the errno value
// `error`.
FileError FileErrorOf(const std::string& name, int error);

}  // namespace plt
