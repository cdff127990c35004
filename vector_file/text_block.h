// Text written in blocks: pieces gather in a buffer of fixed size, which
// goes to the stream whenever it is nearly full.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace plt {

class TextBlock {
 public:
  explicit TextBlock(std::ostream& out) : out_(out), buffer_(new char[kSize]) {}
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  // A piece of text far shorter than the block, such as a tag.
  void Append(std::string_view text) {
    if (text.size() > kSize - used_) WriteOut();
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }

  void Append(char character) {
    if (used_ == kSize) WriteOut();
    buffer_[used_++] = character;
  }

  // A text that reads back as exactly `value`, in SVG's number syntax: a
  // whole number below 2^53 in magnitude as an integer ("2400", "100000";
  // -0 as "0"), any other as the shortest such text ("-0.5", "1e+300").
  // Integers are several times quicker to write. `value` is finite.
  void AppendNumber(double value) {
    if (kSize - used_ < kLongestNumber) WriteOut();
    char* const start = buffer_.get() + used_;
    char* const end = start + kLongestNumber;
    const auto whole = std::fabs(value) < 0x1p53 ? static_cast<std::int64_t>(value) : 0;
    const char* written = whole == value ? std::to_chars(start, end, whole).ptr : std::to_chars(start, end, value).ptr;
    used_ += static_cast<std::size_t>(written - start);
  }

  // Hands all the text gathered to the stream.
  void WriteOut() {
    out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  static constexpr std::size_t kSize = 1 << 16;
  static constexpr std::size_t kLongestNumber = 32;  // "-2.2250738585072014e-308" has 24

  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace plt
