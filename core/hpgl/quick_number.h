// The quick way to read the commonest parameters of the plotter language,
// a word of eight bytes at a time: a number of up to eight digits, up to
// seven of them before its point, read where the piece holds all the bytes
// it may look at. It gives what ParameterScan gives for the same bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "digit_words.h"
#include "powers_of_ten.h"

namespace plt::hpgl {

// The bytes from a number's start that ReadQuickNumber may look at: a minus,
// seven digits, the point and a word of digits after it.
inline constexpr std::ptrdiff_t kQuickNumberBytes = 17;
// The most bytes of a number that ReadQuickNumber reads: a minus, eight
// digits and the point.
inline constexpr std::ptrdiff_t kMaxQuickNumberLength = 10;

// The eight bytes at `at`, the first in the lowest byte.
[[gnu::always_inline]] inline std::uint64_t WordAt(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// How many digits the word starts with, 8 when it holds nothing else. The
// top bit of each byte that is no digit: a byte below '0' wraps round, one
// above '9' reaches 0x80 with 0x76 added. A borrow or carry only reaches
// bytes after the first non-digit.
[[gnu::always_inline]] inline unsigned LeadingDigits(std::uint64_t word) {
  const std::uint64_t offset = word - 0x30 * kEachByte;
  const std::uint64_t non_digits = ((offset + 0x76 * kEachByte) | offset) & 0x80 * kEachByte;
  return static_cast<unsigned>(std::countr_zero(non_digits)) / 8;
}

// The first `count` digits of the word, up to eight, as a number; up to four
// are added up in 32 bits.
[[gnu::always_inline]] inline std::uint64_t DigitsValue(std::uint64_t word, unsigned count) {
  return count <= 4 ? FourDigitsValue(static_cast<std::uint32_t>(word << (32 - 8 * count)))
                    : EightDigitsValue(word << (64 - 8 * count));
}

// Reads the number at `at`, of which the piece holds kQuickNumberBytes
// bytes: an optional minus sign, one to seven digits and, after a point,
// more digits up to eight in all; the byte after it is no point. (A plus
// sign, rare, is left to ParameterScan.) Gives its value
// and the byte after it; nothing for every other number, which
// ParameterScan takes, and for a byte that starts no number.
[[gnu::always_inline]] inline const char* ReadQuickNumber(const char* at, double& value) {
  const bool negative = *at == '-';
  const char* const digits = at + negative;
  const std::uint64_t word = WordAt(digits);
  const unsigned length = LeadingDigits(word);
  if (length == 0 || length == 8) return nullptr;
  const char* after = digits + length;
  auto magnitude = static_cast<double>(DigitsValue(word, length));
  if (*after == '.') [[unlikely]] {
    const std::uint64_t fraction = WordAt(after + 1);
    const unsigned decimals = LeadingDigits(fraction);
    after += 1 + decimals;
    if (length + decimals > 8 || *after == '.') return nullptr;
    // Every digit of the number as a whole number, exact in a double, over
    // the power of ten of its decimals, as ParameterScan divides them.
    const double power = ExactDoublePowerOfTen(static_cast<int>(decimals));
    const double all_digits = magnitude * power + static_cast<double>(DigitsValue(fraction, decimals));
    magnitude = all_digits / power;
  }
  value = negative ? -magnitude : magnitude;
  return after;
}

}  // namespace plt::hpgl
