// An open file descriptor, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace plt {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  // -1 when none is open.
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace plt
