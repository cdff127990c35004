// Digit bytes read as a number a word at a time, without a loop: the
// helpers of the quick ways of both readers, the line reader's fields and
// the plotter language's numbers.
#pragma once

#include <cstdint>

namespace plt {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;

// The eight digits of a word, the first in the lowest byte, as a number;
// only the low four bits of each byte count.
[[gnu::always_inline]] inline std::uint64_t EightDigitsValue(std::uint64_t word) {
  word &= 0x0F * kEachByte;
  word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FF;
  word = (word * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFF;
  return (word * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32;
}

// The same for the four digits of a 32-bit word.
[[gnu::always_inline]] inline std::uint32_t FourDigitsValue(std::uint32_t word) {
  word &= 0x0F0F0F0F;
  word = (word * (10 * 256 + 1)) >> 8 & 0x00FF00FF;
  return (word * (100 * 65536 + 1)) >> 16;
}

}  // namespace plt
