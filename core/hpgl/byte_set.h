// Sets of byte values, and finding the next byte of a set: how the
// tokenizer passes over the bytes that mean nothing where they stand (NUL
// bytes and other filler between commands, separators between numbers, the
// bytes of a label up to its terminator) at memory speed rather than one
// byte at a time.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace plt::hpgl {

// The bytes from `low` to `high`, both included.
struct ByteRange {
  unsigned char low = 0;
  unsigned char high = 0;
};

// A set of byte values, made of up to kMaxRanges ranges: a table for one
// byte at a time, the ranges for many.
class ByteSet {
 public:
  static constexpr std::size_t kMaxRanges = 8;

  constexpr ByteSet(std::initializer_list<ByteRange> ranges) : ByteSet(std::span(ranges.begin(), ranges.size())) {}
  constexpr explicit ByteSet(std::span<const ByteRange> ranges) {
    for (const ByteRange& range : ranges) {
      ranges_.at(count_++) = range;  // more ranges than kMaxRanges do not compile
      for (int byte = range.low; byte <= range.high; ++byte) holds_[byte] = true;
    }
  }

  constexpr bool Holds(char byte) const { return holds_[static_cast<unsigned char>(byte)]; }
  std::span<const ByteRange> ranges() const { return {ranges_.data(), count_}; }

 private:
  std::array<bool, 256> holds_{};
  std::array<ByteRange, kMaxRanges> ranges_{};
  std::size_t count_ = 0;
};

// The first byte from `at` on, before `end`, that `set` holds; `end` when
// none does. One byte at a time.
inline const char* FindByteByRule(const char* at, const char* end, const ByteSet& set) {
  while (at != end && !set.Holds(*at)) ++at;
  return at;
}

// What FindByteByRule gives, sixteen bytes at a time where the target has
// SSE2 (byte_set.cpp); a plain search elsewhere.
const char* FindByteInBulk(const char* at, const char* end, const ByteSet& set);

// What FindByteByRule gives: the first kNearBytes one at a time, as the
// byte sought mostly comes soon, then in bulk. Where it mostly comes at once
// (the filler between numbers, a line end after a command), a small
// kNearBytes goes sooner to bulk, and its loop unrolls into plain tests.
template <std::ptrdiff_t kNearBytes = 16>
inline const char* FindByte(const char* at, const char* end, const ByteSet& set) {
  for (std::ptrdiff_t near = 0; near < kNearBytes; ++near, ++at) {
    if (at == end || set.Holds(*at)) return at;
  }
  return FindByteInBulk(at, end, set);
}

}  // namespace plt::hpgl
