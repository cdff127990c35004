// The errors a redraw can raise. Each carries the message that the user
// sees (before the error display adds its final full stop).
#pragma once

#include <stdexcept>
#include <string>

namespace plt {

class PlotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A page asked for past the last page of the file, which has `pages` pages
// that draw something (none, or one of a file of the line format).
class PageError : public PlotError {
 public:
  PageError(int page, int pages);
  int pages() const { return pages_; }

 private:
  int pages_;
};

// An operating-system failure while opening or reading a file. `code` is the
// errno value that caused it.
class IoError : public PlotError {
 public:
  IoError(int code, const std::string& message) : PlotError(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The user-facing I/O error for an errno value: "File not found",
// "Invalid filename", "Too many open files", "File access denied",
// "Disk full", or "I/O error N".
IoError IoErrorFromErrno(int code);

}  // namespace plt
