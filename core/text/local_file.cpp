#include "local_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "plot_error.h"

namespace plt {
namespace {

// Opens a regular file for reading without ever blocking on the open itself
// (a FIFO would otherwise wait for a writer). Anything else that can be named
// is refused as access denied: a socket, whose open fails with ENXIO, as well.
int OpenRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw IoErrorFromErrno(errno == ENXIO ? EACCES : errno);
  struct stat status {};
  const int error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EACCES;
  if (error != 0) {
    close(fd);
    throw IoErrorFromErrno(error);
  }
  return fd;
}

class LocalFile final : public ByteSource {
 public:
  explicit LocalFile(const std::string& path) : fd_(OpenRegularFile(path)) {}
  ~LocalFile() override { close(fd_); }
  LocalFile(const LocalFile&) = delete;
  LocalFile& operator=(const LocalFile&) = delete;

  std::uint64_t Size() const override {
    struct stat status {};
    if (fstat(fd_, &status) != 0) throw IoErrorFromErrno(errno);
    return static_cast<std::uint64_t>(status.st_size);
  }

  // A network or FUSE drive may give fewer bytes than asked before the end
  // of the file: the read goes on until the end or an error.
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override {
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
};

}  // namespace

std::shared_ptr<const ByteSource> OpenLocalFile(const std::string& path) { return std::make_shared<LocalFile>(path); }

}  // namespace plt
