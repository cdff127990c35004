#include "new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "descriptor.h"
#include "file_error.h"

namespace plt {
namespace {

// A hidden name: the prefix and 16 lowercase hexadecimal digits.
constexpr std::string_view kHiddenPrefix = ".plt-render-";
constexpr std::size_t kHiddenDigits = 16;

bool IsHiddenName(std::string_view name) {
  if (name.size() != kHiddenPrefix.size() + kHiddenDigits || !name.starts_with(kHiddenPrefix)) return false;
  name.remove_prefix(kHiddenPrefix.size());
  return std::all_of(name.begin(), name.end(),
                     [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); });
}

// Calls `make` with random hidden names until one is not taken; returns
// that name, or "" with errno set. `make` returns false with errno set when
// it fails.
std::string UnderHiddenName(const std::function<bool(const char*)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return "";
    char name[32];
    std::snprintf(name, sizeof name, "%s%016llx", kHiddenPrefix.data(), static_cast<unsigned long long>(random));
    if (make(name)) return name;
    if (errno != EEXIST) return "";
  }
  return "";  // errno is EEXIST
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether `name` in `folder` is the file open as `fd`.
bool IsNamed(int folder, const char* name, int fd) {
  struct stat named {};
  struct stat open {};
  return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &open) == 0 && IsSameFile(named, open);
}

// Every render holds its new file locked while it lives, so that another
// removes it as a leftover only once that render has ended. Where the file
// system has no locks, no render removes anything.
void Lock(int fd) { flock(fd, LOCK_EX); }

// Makes a hidden file `name` in `folder`, open for writing as `fd`, and
// locks it. Fails with EEXIST also when another render removed it as a
// leftover before it was locked.
bool MakeLockedFile(int folder, const char* name, int& fd) {
  fd = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  Lock(fd);
  if (IsNamed(folder, name, fd)) return true;
  close(std::exchange(fd, -1));
  errno = EEXIST;
  return false;
}

// Removes `name` in `folder` when it is a leftover of a render that ended
// before it could remove it: a regular file of this user that no render
// holds locked.
void RemoveIfLeftover(int folder, const char* name) {
  struct stat status {};
  if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != geteuid()) {
    return;
  }
  const Descriptor file(openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() >= 0 && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && IsNamed(folder, name, file.get())) {
    unlinkat(folder, name, 0);
  }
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
  if (fd_ >= 0) {
    // Locked before it has any name, so that no other render takes it for a
    // leftover.
    Lock(fd_);
    return;
  }
  if (HasNoUnnamedFiles(errno)) {
    hidden_name_ = UnderHiddenName([this](const char* name) { return MakeLockedFile(folder_, name, fd_); });
  }
  if (fd_ < 0) throw FileErrorOf(shown_as, errno);
}

NewFile::~NewFile() {
  if (fd_ >= 0) close(fd_);
  Discard();
}

void NewFile::RemoveLeftovers() const {
  const int listed = openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
  if (listing == nullptr) {
    if (listed >= 0) close(listed);
    return;
  }
  while (const dirent* entry = readdir(listing)) {
    if (IsHiddenName(entry->d_name)) RemoveIfLeftover(folder_, entry->d_name);
  }
  closedir(listing);
}

void NewFile::Discard() {
  if (!hidden_name_.empty()) unlinkat(folder_, hidden_name_.c_str(), 0);
  hidden_name_.clear();
}

int NewFile::PutInPlace(const std::string& name) {
  // Where the file system has no unnamed files, a render killed before its
  // placing process started leaves its hidden file; this one removes such
  // files.
  if (!hidden_name_.empty()) RemoveLeftovers();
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
