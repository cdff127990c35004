#include "text_file.h"

#include <algorithm>
#include <utility>

#include "local_file.h"

namespace plt {
namespace {

// `size` rounded up to whole chunks.
std::size_t WholeChunks(std::size_t size) {
  return (size + kSpecialChunkSize - 1) / kSpecialChunkSize * kSpecialChunkSize;
}

}  // namespace

TextFile::TextFile(const std::string& path, LineFilter filter) : TextFile(OpenLocalFile(path), filter) {}

TextFile::TextFile(std::shared_ptr<const ByteSource> source, LineFilter filter)
    : source_(std::move(source)), filter_(filter) {}

TextFile::TextFile(const TextFile& file, ByteRange range)
    : source_(file.source_), filter_(file.filter_), offset_(range.begin), end_of_range_(range.end) {}

// The first read asks for a page, the later ones for a block; none asks for
// more than what is left of the range.
std::size_t TextFile::NextReadSize() const {
  const std::size_t most = block_ ? kBlockSize : kFirstReadSize;
  return static_cast<std::size_t>(std::min<std::uint64_t>(most, end_of_range_ - offset_));
}

// A block of whole chunks that holds `size` bytes, made anew when the one
// there is smaller; what it held is used up.
void TextFile::MakeRoomFor(std::size_t size) {
  if (block_ && WholeChunks(size) <= block_size_) return;
  block_size_ = std::max(WholeChunks(size), kSpecialChunkSize);
  block_ = std::make_unique_for_overwrite<char[]>(block_size_ + kReadableAfterLine);
}

// A read that gives fewer bytes than asked ended at the end of the file; one
// that reaches the end of the range, at the end of the data.
bool TextFile::Fill() {
  if (at_end_of_data_) return false;
  const std::size_t asked = NextReadSize();
  MakeRoomFor(asked);
  const std::size_t count = ReadAt(offset_, block_.get(), asked);
  offset_ += count;
  pos_ = 0;
  end_ = count;
  // So that a CR that ends the data is not taken for a CR LF, and no byte
  // after the data is taken for a line break.
  std::fill(block_.get() + count, block_.get() + WholeChunks(count) + kReadableAfterLine, '\0');
  chunk_ = kBeforeBlock;
  specials_ = 0;
  at_end_of_data_ = count < asked || offset_ == end_of_range_;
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
    AppendToLine(block_.get() + pos_, block_.get() + special);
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
