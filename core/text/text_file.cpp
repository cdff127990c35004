#include "text_file.h"

#include <utility>

#include "local_file.h"

namespace plt {

TextFile::TextFile(const std::string& path, LineFilter filter) : TextFile(OpenLocalFile(path), filter) {}

TextFile::TextFile(std::shared_ptr<const ByteSource> source, LineFilter filter)
    : source_(std::move(source)), filter_(filter), block_(kBlockSize + kReadableAfterLine) {}

TextFile::TextFile(const TextFile& file, ByteRange range)
    : source_(file.source_),
      filter_(file.filter_),
      offset_(range.begin),
      end_of_range_(range.end),
      block_(kBlockSize + kReadableAfterLine) {}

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
