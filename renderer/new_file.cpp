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
// that name, or "" with errno set. `make` returns false with errno set when
// it fails.
std::string UnderHiddenName(const std::function<bool(const char*)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return "";
    char name[32];
    std::snprintf(name, sizeof name, ".plt-render-%016llx", static_cast<unsigned long long>(random));
    if (make(name)) return name;
    if (errno != EEXIST) return "";
  }
  return "";  // errno is EEXIST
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

NewFile::NewFile(int folder, const std::string& shown_as)
    : folder_(folder), fd_(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {
  if (fd_ >= 0) return;
  if (HasNoUnnamedFiles(errno)) {
    hidden_name_ = UnderHiddenName([this](const char* name) {
      fd_ = openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      return fd_ >= 0;
    });
  }
  if (fd_ < 0) throw FileErrorOf(shown_as, errno);
}

NewFile::~NewFile() {
  if (fd_ >= 0) close(fd_);
  Discard();
}

void NewFile::Discard() {
  if (!hidden_name_.empty()) unlinkat(folder_, hidden_name_.c_str(), 0);
  hidden_name_.clear();
}

int NewFile::PutInPlace(const std::string& name) {
  if (hidden_name_.empty()) {
    // Where nothing has the name, the file takes it at once, and is never
    // seen under another.
    if (LinkUnnamed(fd_, folder_, name.c_str())) return 0;
    if (errno != EEXIST) return errno;
    hidden_name_ = UnderHiddenName([this](const char* link) { return LinkUnnamed(fd_, folder_, link); });
    if (hidden_name_.empty()) return errno;
  }
  // Some file systems report a failed write only when the file is closed.
  int error = close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
  if (error == 0 && renameat(folder_, hidden_name_.c_str(), folder_, name.c_str()) != 0) error = errno;
  if (error != 0) Discard();
  hidden_name_.clear();
  return error;
}

}  // namespace plt
