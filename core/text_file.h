// The text-file layer: reads a file as a sequence of lines.
//
// A line ends at LF or CR LF; a CR not followed by LF is dropped and the line
// goes on. A 0x1A at the start of a line ends the input; a 0x1A inside a line
// ends its text, and the rest of that physical line is skipped up to its line
// break, or up to a second 0x1A, which ends the input. Lines have no length
// limit; the last line needs no terminator.
//
// The file is read in large blocks, and the line breaks of a block are found
// 64 bytes at a time. Lines that the caller's filter rejects are not held in
// memory: once their first two characters are known, the rest is skipped and
// the line is returned as those two characters only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "special_bytes.h"

namespace plt {

class TextFile {
 public:
  // Decides from a line's first two characters whether the caller wants the
  // whole line.
  using LineFilter = bool (*)(std::string_view head);

  static constexpr std::size_t kBlockSize = std::size_t{1} << 18;  // bytes per read
  static_assert(kBlockSize % kSpecialChunkSize == 0);
  // Readable bytes after the end of every line that ReadLine returns, so that
  // a line can be read a word at a time without a test for its end.
  static constexpr std::size_t kReadableAfterLine = 16;

  // Opens `path` read-only. Anything but a regular file is refused with
  // "File access denied"; other failures raise the IoError of their errno.
  explicit TextFile(const std::string& path, LineFilter filter = nullptr);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // The end test: true when no further line can be read (end of the data, or
  // a 0x1A byte next).
  bool Eof() {
    if (pos_ == end_ && !Fill()) return true;
    return block_[pos_] == kEndOfFile;
  }

  // The next line without its terminator, followed by kReadableAfterLine
  // readable bytes. The view stays valid until the next call on this
  // object. Call only while Eof() is false.
  std::string_view ReadLine() {
    // Most lines end inside the block at an LF or a CR LF with no other CR
    // and no 0x1A before it: they are returned in place.
    if (specials_ == 0) FindSpecials();
    if (specials_ != 0) {
      const std::size_t special = chunk_ + static_cast<unsigned>(std::countr_zero(specials_));
      const std::string_view line(block_.data() + pos_, special - pos_);
      if (block_[special] == '\n') {
        DropFirstSpecial();
        pos_ = special + 1;
        return line;
      }
      if (block_[special] == '\r' && block_[special + 1] == '\n') {  // past the data: 0
        DropFirstSpecial();
        DropFirstSpecial();  // the LF, unless it begins the next chunk
        pos_ = special + 2;
        return line;
      }
    }
    return ReadSlowLine();
  }

 private:
  void DropFirstSpecial() { specials_ &= specials_ - 1; }
  void FindSpecials();
  std::size_t NextSpecial();
  void MoveTo(std::size_t pos);
  bool Fill();
  std::string_view ReadSlowLine();
  void AppendToLine(const char* begin, const char* end);
  void SkipRestOfPhysicalLine();

  static constexpr std::size_t kNoChunk = ~std::size_t{0} / 2;  // far from every position

  int fd_ = -1;
  LineFilter filter_;
  std::vector<char> block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_of_data_ = false;
  // The special bytes of the data at or after pos_ in the 64-byte chunk that
  // begins at chunk_, as bits of a SpecialByteMask; 0 when none are left.
  std::size_t chunk_ = kNoChunk;
  std::uint64_t specials_ = 0;
  std::string line_;
  bool discarding_ = false;
};

}  // namespace plt
