#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <streambuf>
#include <utility>

#include "file_error.h"

namespace plt {
namespace {

// OUTPUT that is INPUT, by whatever path, would replace the plot with its
// picture.
void RefuseInput(const struct stat* written, const std::string& output, const std::string& input) {
  struct stat read {};
  if (written != nullptr && stat(input.c_str(), &read) == 0 && written->st_dev == read.st_dev &&
      written->st_ino == read.st_ino) {
    throw FileError(FileMessage(output, "OUTPUT is INPUT, which is kept"));
  }
}

// The standard descriptor whose file OUTPUT names, such as /dev/stdout or
// a link to /proc/self/fd/1 where standard output is a regular file, which
// a new file must not replace; -1 for none.
int StandardDescriptorNamed(const struct stat* named) {
  if (named == nullptr) return -1;
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat open {};
    if (fstat(fd, &open) == 0 && open.st_dev == named->st_dev && open.st_ino == named->st_ino) return fd;
  }
  return -1;
}

// OUTPUT that exists and is neither a regular file nor a folder, also at
// the end of a symbolic link: a link to a file, to a folder or to nothing is
// replaced.
bool IsWrittenInto(const struct stat* status) {
  return status != nullptr && !S_ISREG(status->st_mode) && !S_ISDIR(status->st_mode);
}

// Opens `path` to write into it, without making or truncating anything;
// none when it has become a regular file since it was looked at.
Descriptor OpenToWriteInto(const std::string& path) {
  Descriptor opened(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (opened.get() < 0) throw FileErrorOf(path, errno);
  struct stat status {};
  if (fstat(opened.get(), &status) != 0) throw FileErrorOf(path, errno);
  return S_ISREG(status.st_mode) ? Descriptor() : std::move(opened);
}

// A replaced file's mode, and for root its owner and group, go to the new
// file; its set-user-ID and set-group-ID bits never do: a picture is no
// program to run with another user's rights.
void KeepOwnerAndMode(int fd, const struct stat& replaced, const std::string& path) {
  if (geteuid() == 0 && fchown(fd, replaced.st_uid, replaced.st_gid) != 0) throw FileErrorOf(path, errno);
  if (fchmod(fd, replaced.st_mode & 07777 & ~(S_ISUID | S_ISGID)) != 0) throw FileErrorOf(path, errno);
}

// The errno value of writing all of `bytes` to `fd`; 0 when written.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    if (count == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

// Hands each piece written to a file descriptor at once, and keeps the
// first failure's errno value; the writers that use it gather their text in
// blocks.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}
  int error() const { return error_; }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    return Written(std::string_view(text, static_cast<std::size_t>(count))) ? count : 0;
  }
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    return Written(std::string_view(&byte, 1)) ? character : traits_type::eof();
  }

 private:
  bool Written(std::string_view bytes) {
    if (error_ == 0) error_ = WriteAll(fd_, bytes);
    return error_ == 0;
  }

  int fd_;
  int error_ = 0;
};

}  // namespace

OutputFile::OutputFile(std::string path, const std::string& input) : path_(std::move(path)) {
  // OUTPUT's status, looked at once for the tests below: for "-", that of
  // standard output's file; else at the end of any symbolic link. None where
  // nothing is found there.
  struct stat status {};
  const struct stat* named = nullptr;
  if (path_ == "-") {
    fd_ = STDOUT_FILENO;
    if (fstat(fd_, &status) == 0) named = &status;
  } else {
    if (stat(path_.c_str(), &status) == 0) named = &status;
    fd_ = StandardDescriptorNamed(named);
  }
  RefuseInput(named, path_, input);
  if (fd_ >= 0) return;
  if (IsWrittenInto(named)) written_into_ = OpenToWriteInto(path_);
  if (written_into_.get() >= 0) {
    fd_ = written_into_.get();
    return;
  }
  OpenNewFile();
}

void OutputFile::OpenNewFile() {
  const std::filesystem::path output(path_);
  name_ = output.filename().string();
  // As a shell's ">" answers: "" names nothing, "folder/" a folder.
  if (name_.empty()) throw FileErrorOf(path_, path_.empty() ? ENOENT : EISDIR);
  const std::string folder = output.has_parent_path() ? output.parent_path().string() : ".";
  folder_ = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder_.get() < 0) throw FileErrorOf(path_, errno);
  struct stat replaced {};
  const bool exists = fstatat(folder_.get(), name_.c_str(), &replaced, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && S_ISDIR(replaced.st_mode)) throw FileErrorOf(path_, EISDIR);
  new_file_.emplace(folder_.get(), path_);
  fd_ = new_file_->fd();
  if (exists && S_ISREG(replaced.st_mode)) KeepOwnerAndMode(fd_, replaced, path_);
}

void OutputFile::Write(std::string_view bytes) const {
  if (const int error = WriteAll(fd_, bytes)) throw FileErrorOf(path_, error);
}

void OutputFile::Write(const std::function<void(std::ostream&)>& write) const {
  DescriptorBuffer buffer(fd_);
  std::ostream out(&buffer);
  write(out);
  if (!out.good()) throw FileErrorOf(path_, buffer.error() != 0 ? buffer.error() : EIO);
}

void OutputFile::StartPlacing() {
  if (new_file_) placing_.emplace(*new_file_, name_, path_);
}

void OutputFile::PutInPlace() {
  if (placing_) placing_->Place();
}

}  // namespace plt
