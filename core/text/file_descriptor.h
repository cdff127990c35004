// An open file descriptor, closed when its owner goes.
#pragma once

#include <unistd.h>

namespace plt {

class FileDescriptor {
 public:
  // Takes `fd`, which must be open.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace plt
