// The text-file layer: reads a file as a sequence of lines.
//
// A line ends at LF or CR LF; a CR not followed by LF is dropped and the line
// goes on. A 0x1A at the start of a line ends the input; a 0x1A inside a line
// ends its text, and the rest of that physical line is skipped up to its line
// break, or up to a second 0x1A, which ends the input. Lines have no length
// limit; the last line needs no terminator.
//
// The file is read in large blocks. Lines that the caller's filter rejects
// are not held in memory: once their first two characters are known, the rest
// is skipped and the line is returned as those two characters only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plt {

class TextFile {
 public:
  // Decides from a line's first two characters whether the caller wants the
  // whole line.
  using LineFilter = bool (*)(std::string_view head);

  static constexpr std::size_t kBlockSize = std::size_t{1} << 18;  // bytes per read

  // Opens `path` read-only. Anything but a regular file is refused with
  // "File access denied"; other failures raise the IoError of their errno.
  explicit TextFile(const std::string& path, LineFilter filter = nullptr);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // The end test: true when no further line can be read (end of the data, or
  // a 0x1A byte next).
  bool Eof();

  // The next line without its terminator. The view stays valid until the
  // next call on this object. Call only while Eof() is false.
  std::string_view ReadLine();

 private:
  bool Fill();
  std::string_view ReadSlowLine();
  void AppendToLine(const char* begin, const char* end);
  void SkipRestOfPhysicalLine();

  int fd_ = -1;
  LineFilter filter_;
  std::vector<char> block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_of_data_ = false;
  std::string line_;
  bool discarding_ = false;
};

}  // namespace plt
