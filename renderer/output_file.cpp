#include "output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <utility>

#include "plot_error.h"

namespace plt {
namespace {

PlotError CannotCreate(const std::string& path, int error) {
  return PlotError("Cannot create file \"" + path + "\". " + std::strerror(error));
}

// A name in the folder that no other file has, opened for writing: a
// random one, made with O_EXCL, so nothing that lies there is followed.
// Returns the descriptor, or -1 with errno set.
int CreateUniqueFile(int folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return -1;
    char text[32];
    std::snprintf(text, sizeof text, ".plt-render-%016llx", static_cast<unsigned long long>(random));
    name = text;
    const int fd = openat(folder, text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A folder cannot be replaced by a file; asked before the rename, which a
// confined process may not even try on a folder.
bool IsFolder(int folder, const std::string& name) {
  struct stat status {};
  return name.empty() || (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Hands each piece written to a file descriptor at once; the writers that
// use it gather their text in blocks.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    return WriteAll(fd_, std::string_view(text, static_cast<std::size_t>(count))) ? count : 0;
  }
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    return WriteAll(fd_, std::string_view(&byte, 1)) ? character : traits_type::eof();
  }

 private:
  int fd_;
};

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  const std::filesystem::path output(path_);
  name_ = output.filename().string();
  const std::string folder = output.has_parent_path() ? output.parent_path().string() : ".";
  folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  folder_error_ = folder_ < 0 ? errno : 0;
}

OutputFile::~OutputFile() {
  if (folder_ >= 0) close(folder_);
}

void OutputFile::Replace(std::string_view bytes) const {
  Replace([bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

void OutputFile::Replace(const std::function<void(std::ostream&)>& write) const {
  if (folder_ < 0) throw CannotCreate(path_, folder_error_);
  if (IsFolder(folder_, name_)) throw CannotCreate(path_, EISDIR);
  std::string temporary;
  const int fd = CreateUniqueFile(folder_, temporary);
  if (fd < 0) throw CannotCreate(path_, errno);
  DescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  try {
    write(out);
  } catch (...) {
    close(fd);
    unlinkat(folder_, temporary.c_str(), 0);
    throw;
  }
  const bool written = out.good();
  if (close(fd) != 0 || !written) {
    unlinkat(folder_, temporary.c_str(), 0);
    throw PlotError("Stream write error");
  }
  if (renameat(folder_, temporary.c_str(), folder_, name_.c_str()) != 0) {
    const int error = errno;
    unlinkat(folder_, temporary.c_str(), 0);
    throw CannotCreate(path_, error);
  }
}

}  // namespace plt
