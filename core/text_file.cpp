#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plot_error.h"

namespace plt {
namespace {

constexpr char kEndOfFile = '\x1A';

bool IsLineSpecial(char c) { return c == '\n' || c == '\r' || c == kEndOfFile; }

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

}  // namespace

TextFile::TextFile(const std::string& path, LineFilter filter)
    : fd_(OpenRegularFile(path)), filter_(filter), block_(kBlockSize) {}

TextFile::~TextFile() { close(fd_); }

bool TextFile::Fill() {
  if (at_end_of_data_) return false;
  ssize_t count;
  do {
    count = read(fd_, block_.data(), block_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw IoErrorFromErrno(errno);
  pos_ = 0;
  end_ = static_cast<std::size_t>(count);
  at_end_of_data_ = count == 0;
  return count > 0;
}

bool TextFile::Eof() {
  if (pos_ == end_ && !Fill()) return true;
  return block_[pos_] == kEndOfFile;
}

std::string_view TextFile::ReadLine() {
  // Most lines lie whole inside the block and hold no CR but the one of a
  // CR LF and no 0x1A: they are returned in place.
  const char* begin = block_.data() + pos_;
  const std::size_t size = end_ - pos_;
  const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', size));
  if (newline != nullptr) {
    const auto length = static_cast<std::size_t>(newline - begin);
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', length));
    if ((cr == nullptr || cr == newline - 1) &&
        std::memchr(begin, kEndOfFile, length) == nullptr) {
      pos_ += length + 1;
      return std::string_view(begin, cr == nullptr ? length : length - 1);
    }
  }
  return ReadSlowLine();
}

std::string_view TextFile::ReadSlowLine() {
  line_.clear();
  discarding_ = false;
  while (pos_ < end_ || Fill()) {
    const char* begin = block_.data() + pos_;
    const char* end = block_.data() + end_;
    const char* special = begin;
    while (special != end && !IsLineSpecial(*special)) ++special;
    AppendToLine(begin, special);
    pos_ += static_cast<std::size_t>(special - begin);
    if (special == end) continue;

    ++pos_;
    if (*special == '\n') break;
    if (*special == kEndOfFile) {
      SkipRestOfPhysicalLine();
      break;
    }
    // A CR ends the line only together with a following LF; alone it is dropped.
    if ((pos_ < end_ || Fill()) && block_[pos_] == '\n') {
      ++pos_;
      break;
    }
  }
  return line_;
}

void TextFile::AppendToLine(const char* begin, const char* end) {
  if (discarding_) return;
  line_.append(begin, end);
  if (filter_ != nullptr && line_.size() >= 2 && !filter_(std::string_view(line_).substr(0, 2))) {
    line_.resize(2);
    discarding_ = true;
  }
}

// Skips to just past the next LF, or to just before a second 0x1A, which then
// ends the input.
void TextFile::SkipRestOfPhysicalLine() {
  while (pos_ < end_ || Fill()) {
    const char* begin = block_.data() + pos_;
    const std::size_t size = end_ - pos_;
    const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', size));
    const std::size_t search = newline == nullptr ? size : static_cast<std::size_t>(newline - begin);
    const auto* stop = static_cast<const char*>(std::memchr(begin, kEndOfFile, search));
    if (stop != nullptr) {
      pos_ += static_cast<std::size_t>(stop - begin);
      return;
    }
    if (newline != nullptr) {
      pos_ += search + 1;
      return;
    }
    pos_ = end_;
  }
}

}  // namespace plt
