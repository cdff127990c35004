// Classifying the first bytes of a line, for the quick way through move lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simd.h"

namespace plt {

inline constexpr std::size_t kLineBytesWidth = 16;  // bytes classified at once

// Bit i of each mask describes byte i of the kLineBytesWidth bytes.
struct LineByteMasks {
  std::uint32_t digits = 0;      // '0' to '9'
  std::uint32_t blanks = 0;      // 0x20
  std::uint32_t minus = 0;       // '-'
  std::uint32_t separators = 0;  // a decimal separator: a full stop or a comma
  friend bool operator==(const LineByteMasks&, const LineByteMasks&) = default;
};

// The masks of kLineBytesWidth bytes, one byte at a time. The fallback of
// ClassifyLineBytes.
LineByteMasks ClassifyLineBytesByRule(const char* bytes);

#if PLT_SSE2
inline std::uint32_t EqualBytes(__m128i data, __m128i lanes) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(data, lanes)));
}

// The bits of the digits among 16 bytes.
inline std::uint32_t DigitBytes(__m128i data) {
  // Moved down by '0' + 128, the digits are the ten smallest signed bytes.
  const __m128i shifted = _mm_sub_epi8(data, _mm_set1_epi8(static_cast<char>('0' + 128)));
  return static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(10 - 128)))));
}

// The bits of the decimal separators among 16 bytes. A full stop (0x2E) and a
// comma (0x2C) differ in bit 1 only, and no other byte gives a full stop
// with that bit set.
inline std::uint32_t SeparatorBytes(__m128i data) {
  return EqualBytes(_mm_or_si128(data, _mm_set1_epi8(0x02)), _mm_set1_epi8('.'));
}
#endif

// Bit i is set where byte i of the kLineBytesWidth bytes is no digit.
inline std::uint32_t NonDigitBytes(const char* bytes) {
#if PLT_SSE2
  return ~DigitBytes(LoadSixteenBytes(bytes)) & 0xFFFF;
#else
  return ~ClassifyLineBytesByRule(bytes).digits & 0xFFFF;
#endif
}

// Bit i is set where byte i of the kLineBytesWidth bytes equals byte i of
// `pattern`, which is aligned to 16 bytes.
inline std::uint32_t SameBytes(const char* bytes, const char* pattern) {
#if PLT_SSE2
  return EqualBytes(LoadSixteenBytes(bytes), _mm_load_si128(reinterpret_cast<const __m128i*>(pattern)));
#else
  std::uint32_t same = 0;
  for (std::size_t i = 0; i < kLineBytesWidth; ++i) {
    if (bytes[i] == pattern[i]) same |= std::uint32_t{1} << i;
  }
  return same;
#endif
}

// The same masks, all 16 bytes at once where the target has SSE2.
inline LineByteMasks ClassifyLineBytes(const char* bytes) {
#if PLT_SSE2
  const __m128i data = LoadSixteenBytes(bytes);
  return LineByteMasks{DigitBytes(data), EqualBytes(data, _mm_set1_epi8(' ')), EqualBytes(data, _mm_set1_epi8('-')),
                       SeparatorBytes(data)};
#else
  return ClassifyLineBytesByRule(bytes);
#endif
}

}  // namespace plt
