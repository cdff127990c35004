#include "local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "plot_error.h"

namespace plt {
namespace {

// An open regular file and its size at the open.
struct OpenedFile {
  int fd;
  std::uint64_t size;
};

// Opens a regular file for reading without ever blocking on the open itself
// (a FIFO would otherwise wait for a writer). Anything else that can be named
// is refused as access denied: a socket, whose open fails with ENXIO, as well.
OpenedFile OpenRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw IoErrorFromErrno(errno == ENXIO ? EACCES : errno);
  struct stat status {};
  const int error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EACCES;
  if (error != 0) {
    close(fd);
    throw IoErrorFromErrno(error);
  }
  return {fd, static_cast<std::uint64_t>(status.st_size)};
}

class LocalFile final : public ByteSource {
 public:
  explicit LocalFile(const OpenedFile& file) : fd_(file.fd), size_(file.size) {}
  ~LocalFile() override { close(fd_); }
  LocalFile(const LocalFile&) = delete;
  LocalFile& operator=(const LocalFile&) = delete;

  std::uint64_t Size() const override { return size_; }

  // A network or FUSE drive may give fewer bytes than asked before the end
  // of the file: the read goes on until the end or an error. The file is
  // read as it was at the open, never past the size it had then: a drive
  // may give bytes at every offset, and a file written meanwhile is read
  // again by the next open.
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
    if (offset >= size_) return 0;
    size = static_cast<std::size_t>(std::min<std::uint64_t>(size, size_ - offset));
    std::size_t done = 0;
    while (done < size) {
      const ssize_t count = pread(fd_, into + done, size - done, static_cast<off_t>(offset + done));
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) throw IoErrorFromErrno(errno);
      if (count == 0) break;
      done += static_cast<std::size_t>(count);
    }
    return done;
  }

 private:
  const int fd_;
  const std::uint64_t size_;
};

}  // namespace

std::shared_ptr<const ByteSource> OpenLocalFile(const std::string& path) {
  const OpenedFile file = OpenRegularFile(path);
  try {
    return std::make_shared<LocalFile>(file);
  } catch (...) {
    close(file.fd);
    throw;
  }
}

}  // namespace plt
