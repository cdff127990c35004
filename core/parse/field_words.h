// Reading a field of a move line, up to eight digit bytes and a separator,
// as a number, a 64-bit word at a time. A field is moved to the top of its
// word, so that its last digit counts ones and the bytes below it read as
// leading zeros.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decimal_value.h"
#include "digit_words.h"
#include "simd.h"

namespace plt {

// The most bytes of a field (its digits and its separator, after its sign)
// that a quick way reads: one 64-bit word. At most eight digits are exact,
// as the full way's value is.
inline constexpr std::size_t kMaxFieldBytes = 8;

#if PLT_SSE2
// The four digits in the high half of each word, the first in the lowest
// byte, as two doubles: X's in the low lane. Only the low four bits of each
// byte count.
[[gnu::always_inline]] inline __m128d HighHalvesValues(std::uint64_t x_word, std::uint64_t y_word) {
  const __m128i words = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<long long>(x_word)),
                                           _mm_cvtsi64_si128(static_cast<long long>(y_word)));
  const __m128i digits = _mm_and_si128(words, _mm_set1_epi8(0x0F));
  // The digits of the high halves as 16-bit numbers, X's first.
  const __m128i wide = _mm_unpackhi_epi8(digits, _mm_setzero_si128());
  const __m128i pairs = _mm_madd_epi16(wide, _mm_setr_epi16(1000, 100, 10, 1, 1000, 100, 10, 1));
  const __m128i values = _mm_madd_epi16(_mm_packs_epi32(pairs, pairs), _mm_set1_epi16(1));
  return _mm_cvtepi32_pd(values);
}
#endif

// The 8 bytes from `start` moved up by `shift` bits.
[[gnu::always_inline]] inline std::uint64_t FieldWord(const char* start, unsigned shift) {
  std::uint64_t word;
  std::memcpy(&word, start, sizeof word);
  return word << shift;
}

// The word without its byte at bit `at`: the bytes below move up over it.
[[gnu::always_inline]] inline std::uint64_t WithoutByteAt(std::uint64_t word, unsigned at) {
  const std::uint64_t below = (std::uint64_t{1} << at) - 1;
  return (word & ~below << 8) | (word & below) << 8;
}

// The value of `length` (1 to kMaxFieldBytes) bytes from `start`, digits but
// for the separator at the set bit of `separator_bit` (none when 0). The
// bytes before a separator move up by one over it. A fraction is one
// correctly rounded extended division, as in the full way.
[[gnu::always_inline]] inline double FieldValue(const char* start, unsigned length, std::uint32_t separator_bit,
                                                bool negative) {
  std::uint64_t word = FieldWord(start, 8 * (kMaxFieldBytes - length));
  int fraction_digits = 0;
  if (separator_bit != 0) {
    const auto index = static_cast<unsigned>(std::countr_zero(separator_bit));
    fraction_digits = static_cast<int>(length - 1 - index);
    word = WithoutByteAt(word, 8 * (kMaxFieldBytes - length + index));
  }
  const std::uint64_t digits = EightDigitsValue(word);
  const double value =
      fraction_digits == 0 ? static_cast<double>(digits) : static_cast<double>(ScaledDigits(digits, -fraction_digits));
  return negative ? -value : value;
}

}  // namespace plt
