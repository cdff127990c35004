#include "new_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

#include "file_error.h"

namespace plt {
namespace {

// Calls `make` with random hidden names until one is not taken; returns
// that name, or raises FileError for `shown_as`. `make` returns false with
// errno set when it fails.
std::string UnderHiddenName(const std::function<bool(const char*)>& make, const std::string& shown_as) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) throw FileErrorOf(shown_as, errno);
    char name[32];
    std::snprintf(name, sizeof name, ".plt-render-%016llx", static_cast<unsigned long long>(random));
    if (make(name)) return name;
    if (errno != EEXIST) throw FileErrorOf(shown_as, errno);
  }
  throw FileErrorOf(shown_as, EEXIST);
}

// Whether the file system refuses unnamed files: EOPNOTSUPP, or EISDIR
// from a kernel that does not know O_TMPFILE.
bool HasNoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR; }

// Gives the unnamed file open as `fd` the name `name` in `folder`; fails
// with EEXIST when the name is taken. Through /proc, as any user may on
// any kernel; without /proc, from the descriptor, as newer kernels let
// any user do.
bool LinkUnnamed(int fd, int folder, const char* name) {
  const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, descriptor.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0) return true;
  return errno == ENOENT && linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0;
}

}  // namespace

NewFile::NewFile(int folder, std::string shown_as)
    : folder_(folder),
      fd_(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)),
      shown_as_(std::move(shown_as)),
      maker_(getpid()) {
  if (fd_ >= 0) return;
  if (!HasNoUnnamedFiles(errno)) throw FileErrorOf(shown_as_, errno);
  hidden_name_ = UnderHiddenName(
      [this](const char* name) {
        fd_ = openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd_ >= 0;
      },
      shown_as_);
}

NewFile::~NewFile() {
  if (fd_ >= 0) close(fd_);
  if (!hidden_name_.empty() && getpid() == maker_) unlinkat(folder_, hidden_name_.c_str(), 0);
}

void NewFile::PutInPlace(const std::string& name) {
  if (hidden_name_.empty()) {
    // Where nothing has the name, the file takes it at once, and is never
    // seen under another.
    if (LinkUnnamed(fd_, folder_, name.c_str())) return;
    if (errno != EEXIST) throw FileErrorOf(shown_as_, errno);
    hidden_name_ = UnderHiddenName([this](const char* link) { return LinkUnnamed(fd_, folder_, link); }, shown_as_);
  }
  // Some file systems report a failed write only when the file is closed.
  if (close(std::exchange(fd_, -1)) != 0) throw FileErrorOf(shown_as_, errno);
  if (renameat(folder_, hidden_name_.c_str(), folder_, name.c_str()) != 0) throw FileErrorOf(shown_as_, errno);
  hidden_name_.clear();
}

}  // namespace plt
