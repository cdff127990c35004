// Finding the bytes that matter to line splitting, 64 bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plt {

inline constexpr std::size_t kSpecialChunkSize = 64;
inline constexpr char kEndOfFile = '\x1A';  // ends the input, or the text of a line

// Bit i is set when chunk[i] is LF, CR or 0x1A; reads kSpecialChunkSize
// bytes, one at a time. The fallback of SpecialByteMask.
std::uint64_t SpecialByteMaskByBytes(const char* chunk);

#ifdef __SSE2__
// The special bytes among 16.
inline std::uint64_t SpecialByteMask16(const char* bytes) {
  const __m128i data = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i found =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(data, _mm_set1_epi8('\n')),
                                _mm_cmpeq_epi8(data, _mm_set1_epi8('\r'))),
                   _mm_cmpeq_epi8(data, _mm_set1_epi8(kEndOfFile)));
  return static_cast<std::uint16_t>(_mm_movemask_epi8(found));
}
#endif

// The same mask, 16 bytes at a time where the target has SSE2.
inline std::uint64_t SpecialByteMask(const char* chunk) {
#ifdef __SSE2__
  return SpecialByteMask16(chunk) | SpecialByteMask16(chunk + 16) << 16 |
         SpecialByteMask16(chunk + 32) << 32 | SpecialByteMask16(chunk + 48) << 48;
#else
  return SpecialByteMaskByBytes(chunk);
#endif
}

}  // namespace plt
