// The text-file layer: reads a file as a sequence of lines.
//
// A line ends at LF or CR LF; a CR not followed by LF is dropped and the line
// goes on. A 0x1A at the start of a line ends the input; a 0x1A inside a line
// ends its text, and the rest of that physical line is skipped up to its line
// break, or up to a second 0x1A, which ends the input. Lines have no length
// limit; the last line needs no terminator.
//
// The file is read in blocks, and the line breaks of a block are found 64 bytes
// at a time. The first read asks for one page, which holds a small file whole;
// the reads after it for a large block. A reader of a range asks for no more
// than the range holds, so the block of a small range is small too. Most lines
// are passed on in place, whole, as views into the block. A line that has to be
// gathered (one that crosses blocks, or holds a lone CR or a 0x1A) is not held
// in memory when the caller's filter rejects it: once its first two characters
// are known, the rest is skipped and it is passed on as those two characters
// only. A caller that filters must therefore look at no more than the head of a
// rejected line. A wanted line that grows past kHeldLineBytes goes, as it
// streams by, to the filter's digest, whose short line is passed on in its
// place; without a digest it is held whole.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "byte_source.h"
#include "line_filter.h"
#include "special_bytes.h"

// Bytes per read. The sanitized build for fuzzing sets two chunks, so that
// small inputs cross blocks.
#ifndef PLT_TEXT_BLOCK_SIZE
#define PLT_TEXT_BLOCK_SIZE (1 << 18)
#endif

namespace plt {

// The bytes of a file from `begin` up to, not including, `end`.
struct ByteRange {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
};

class TextFile {
 public:
  static constexpr std::size_t kBlockSize = PLT_TEXT_BLOCK_SIZE;
  static_assert(kBlockSize % kSpecialChunkSize == 0 && kBlockSize > 0);
  // Bytes of the first read: one page, or the block when that is smaller.
  static constexpr std::size_t kFirstReadSize = std::min<std::size_t>(4096, kBlockSize);
  // The longest line that is gathered whole where the filter has a digest.
  static constexpr std::size_t kHeldLineBytes = kBlockSize / 4;
  // Readable bytes after the end of every line that ForEachLine passes on, so that
  // a line can be read a word at a time without a test for its end.
  static constexpr std::size_t kReadableAfterLine = 16;

  // Reads the file of this machine's file system at `path`, with the errors
  // of OpenLocalFile.
  explicit TextFile(const std::string& path, LineFilter filter = {});
  // Reads the bytes of `source`.
  explicit TextFile(std::shared_ptr<const ByteSource> source, LineFilter filter = {});
  // A second reader of the file that `file` reads, which reads only the
  // bytes of `range`, as if they were the whole file.
  TextFile(const TextFile& file, ByteRange range);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Calls `visit` with each line in turn, without its terminator and
  // followed by kReadableAfterLine readable bytes, the first of them a CR, an
  // LF or a NUL; the view stays valid until `visit` returns. Reads to the end of the input. An exception from `visit`
  // ends the reading: the object can then only be destroyed.
  // Always inlined, so that a pass's visitor keeps its values in registers.
  template <typename LineVisitor>
  [[gnu::always_inline]] void ForEachLine(LineVisitor&& visit) {
    for (;;) {
      ReadLinesInPlace(visit);
      if (AtEndOfInput()) return;
      visit(ReadLineByRule());
    }
  }

  // After ForEachLine: true when the input ended at a 0x1A, before the end
  // of the data.
  bool EndedAtEndOfFileByte() const { return pos_ < end_; }

  // The size of the file now.
  std::uint64_t Size() const { return source_->Size(); }

  // Reads up to `size` bytes from `offset` on into `into` (ByteSource::ReadAt).
  std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const {
    return source_->ReadAt(offset, into, size);
  }

 private:
  // Visits the lines that end inside the block at an LF or a CR LF with no
  // other CR and no 0x1A before them, which are most lines: they are read in
  // place, with the position in the block held in registers. Stops before
  // the first other line.
  template <typename LineVisitor>
  [[gnu::always_inline]] void ReadLinesInPlace(LineVisitor& visit);

  // True when no further line can be read: at the end of the data, or at a
  // 0x1A.
  bool AtEndOfInput() {
    if (pos_ == end_ && !Fill()) return true;
    return block_[pos_] == kEndOfFile;
  }
  // The first chunk that may hold special bytes at or after `pos`, given
  // that those of `chunk` are used up.
  static std::size_t NextChunk(std::size_t pos, std::size_t chunk) {
    return std::max(chunk + kSpecialChunkSize, pos - pos % kSpecialChunkSize);
  }
  // The special bytes of `chunk` at or after `pos`: those before end_, as
  // the bytes after the data are NUL.
  std::uint64_t ChunkSpecials(std::size_t chunk, std::size_t pos) const {
    std::uint64_t specials = SpecialByteMask(block_.get() + chunk);
    if (pos > chunk) specials &= ~std::uint64_t{0} << (pos - chunk);
    return specials;
  }
  void FindSpecials();
  std::size_t NextSpecial();
  void MoveTo(std::size_t pos);
  std::size_t NextReadSize() const;
  void MakeRoomFor(std::size_t size);
  bool Fill();
  std::string_view ReadLineByRule();
  void AppendToLine(const char* begin, const char* end);
  void StartDigest();
  void SkipRestOfPhysicalLine();

  // The chunk just before the block, whose successor is the block's first.
  static constexpr std::size_t kBeforeBlock = std::size_t{0} - kSpecialChunkSize;

  std::shared_ptr<const ByteSource> source_;
  LineFilter filter_;
  std::uint64_t offset_ = 0;  // of the next read
  std::uint64_t end_of_range_ = UINT64_MAX;
  // Made at the first read, not filled with zeros; the bytes after the data,
  // up to the end of its last chunk and kReadableAfterLine beyond, are NUL.
  std::unique_ptr<char[]> block_;
  std::size_t block_size_ = 0;  // without the kReadableAfterLine bytes
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_of_data_ = false;
  // The special bytes of the data at or after pos_ in the 64-byte chunk that
  // begins at chunk_, as bits of a SpecialByteMask; 0 when none are left.
  std::size_t chunk_ = kBeforeBlock;
  std::uint64_t specials_ = 0;
  std::string line_;
  bool discarding_ = false;
  // Made for the first long line; digesting_ while it takes a line.
  std::unique_ptr<LongLineDigest> digest_;
  bool digesting_ = false;
};

template <typename LineVisitor>
inline void TextFile::ReadLinesInPlace(LineVisitor& visit) {
  // The members are copied to locals, which the compiler keeps in registers
  // across `visit`, and written back for the slow way.
  const char* const data = block_.get();
  std::size_t pos = pos_;
  std::size_t chunk = chunk_;
  std::uint64_t specials = specials_;
  for (;;) {
    if (specials == 0) {
      const std::size_t next = NextChunk(pos, chunk);
      if (next >= end_) break;
      chunk = next;
      specials = ChunkSpecials(chunk, pos);
      continue;
    }
    const std::size_t special = chunk + static_cast<unsigned>(std::countr_zero(specials));
    const std::string_view line(data + pos, special - pos);
    if (data[special] == '\n') {
      specials &= specials - 1;
      pos = special + 1;
    } else if (data[special] == '\r' && data[special + 1] == '\n') {  // past the data: 0
      specials &= specials - 1;
      specials &= specials - 1;  // the LF, unless it begins the next chunk
      pos = special + 2;
    } else {
      break;
    }
    visit(line);
  }
  pos_ = pos;
  chunk_ = chunk;
  specials_ = specials;
}

}  // namespace plt
