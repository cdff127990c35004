#include "text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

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

int DuplicateDescriptor(int fd) {
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) throw IoErrorFromErrno(errno);
  return copy;
}

}  // namespace

TextFile::TextFile(const std::string& path, LineFilter filter)
    : fd_(OpenRegularFile(path)), filter_(filter), block_(kBlockSize + kReadableAfterLine) {}

TextFile::TextFile(const TextFile& file, ByteRange range)
    : fd_(DuplicateDescriptor(file.fd_.get())),
      filter_(file.filter_),
      offset_(range.begin),
      end_of_range_(range.end),
      block_(kBlockSize + kReadableAfterLine) {}

std::uint64_t TextFile::Size() const {
  struct stat status {};
  if (fstat(fd_.get(), &status) != 0) throw IoErrorFromErrno(errno);
  return static_cast<std::uint64_t>(status.st_size);
}

std::size_t TextFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
  ssize_t count;
  do {
    count = pread(fd_.get(), into, size, static_cast<off_t>(offset));
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw IoErrorFromErrno(errno);
  return static_cast<std::size_t>(count);
}

bool TextFile::Fill() {
  if (at_end_of_data_) return false;
  const std::size_t count =
      ReadAt(offset_, block_.data(), std::min<std::uint64_t>(kBlockSize, end_of_range_ - offset_));
  offset_ += count;
  pos_ = 0;
  end_ = static_cast<std::size_t>(count);
  block_[end_] = 0;  // so that a CR that ends the data is not taken for a CR LF
  chunk_ = kBeforeBlock;
  specials_ = 0;
  at_end_of_data_ = count == 0;
  return count > 0;
}

// Reads the masks of the chunks from pos_ on until one holds a special byte
// at or after pos_ and before end_; specials_ stays 0 when none is left.
void TextFile::FindSpecials() {
  for (std::size_t chunk = NextChunk(pos_, chunk_); chunk < end_; chunk += kSpecialChunkSize) {
    chunk_ = chunk;
    specials_ = ChunkSpecials(chunk, pos_);
    if (specials_ != 0) return;
  }
}

// The position of the first LF, CR or 0x1A at or after pos_ in the block;
// end_ when there is none.
std::size_t TextFile::NextSpecial() {
  if (specials_ == 0) FindSpecials();
  return specials_ == 0 ? end_ : chunk_ + static_cast<unsigned>(std::countr_zero(specials_));
}

// Moves forward within the block, forgetting the special bytes passed.
void TextFile::MoveTo(std::size_t pos) {
  pos_ = pos;
  specials_ = pos - chunk_ < kSpecialChunkSize ? specials_ & (~std::uint64_t{0} << (pos - chunk_)) : 0;
}

std::string_view TextFile::ReadLineByRule() {
  line_.clear();
  discarding_ = false;
  digesting_ = false;
  while (pos_ < end_ || Fill()) {
    const std::size_t special = NextSpecial();
    AppendToLine(block_.data() + pos_, block_.data() + special);
    if (special == end_) {
      MoveTo(end_);
      continue;
    }
    MoveTo(special + 1);
    if (block_[special] == '\n') break;
    if (block_[special] == kEndOfFile) {
      SkipRestOfPhysicalLine();
      break;
    }
    // A CR ends the line only together with a following LF; alone it is dropped.
    if ((pos_ < end_ || Fill()) && block_[pos_] == '\n') {
      MoveTo(pos_ + 1);
      break;
    }
  }
  if (digesting_) digest_->Finish(line_);
  const std::size_t size = line_.size();
  line_.append(kReadableAfterLine, '\0');
  return std::string_view(line_.data(), size);
}

void TextFile::AppendToLine(const char* begin, const char* end) {
  if (discarding_) return;
  if (digesting_) {
    if (begin != end) digest_->Add(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    return;
  }
  line_.append(begin, end);
  if (filter_.wants == nullptr || line_.size() < 2) return;
  if (!filter_.wants(std::string_view(line_).substr(0, 2))) {
    line_.resize(2);
    discarding_ = true;
  } else if (line_.size() > kHeldLineBytes && filter_.make_digest != nullptr) {
    StartDigest();
  }
}

// Hands the line gathered so far to the digest, which takes the rest too.
void TextFile::StartDigest() {
  if (digest_ == nullptr) digest_ = filter_.make_digest();
  digest_->Add(line_);
  line_.clear();
  digesting_ = true;
}

// Skips to just past the next LF, or to just before a second 0x1A, which then
// ends the input.
void TextFile::SkipRestOfPhysicalLine() {
  while (pos_ < end_ || Fill()) {
    const std::size_t special = NextSpecial();
    if (special == end_) {
      MoveTo(end_);
      continue;
    }
    if (block_[special] == kEndOfFile) {
      MoveTo(special);
      return;
    }
    MoveTo(special + 1);
    if (block_[special] == '\n') return;
  }
}

}  // namespace plt
