// Finding the bytes that matter to line splitting, 64 bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simd.h"

namespace plt {

inline constexpr std::size_t kSpecialChunkSize = 64;
inline constexpr char kEndOfFile = '\x1A';  // ends the input, or the text of a line

// Bit i is set when chunk[i] is LF, CR or 0x1A; reads kSpecialChunkSize
// bytes, one at a time. The fallback of SpecialByteMask.
std::uint64_t SpecialByteMaskByRule(const char* chunk);

#if PLT_SSE2
// The bits of the bytes among 16 that equal `c` or `d`.
inline std::uint64_t EitherByteMask16(__m128i data, char c, char d) {
  const __m128i found = _mm_or_si128(_mm_cmpeq_epi8(data, _mm_set1_epi8(c)), _mm_cmpeq_epi8(data, _mm_set1_epi8(d)));
  return static_cast<std::uint16_t>(_mm_movemask_epi8(found));
}

// The CRs and 0x1A bytes of a chunk.
inline std::uint64_t BreakingByteMask(const char* chunk) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kSpecialChunkSize; i += 16) {
    mask |= EitherByteMask16(LoadSixteenBytes(chunk + i), '\r', kEndOfFile) << i;
  }
  return mask;
}
#endif

// The same mask as SpecialByteMaskByRule. Where the target has SSE2, the
// chunk is compared with LF only, 16 bytes at a time, while the smallest of
// its other bytes is kept; only when that is no greater than 0x1A, which
// rarely happens in a file with LF line ends, is the chunk searched for CR
// and 0x1A as well.
inline std::uint64_t SpecialByteMask(const char* chunk) {
#if PLT_SSE2
  std::uint64_t line_feeds = 0;
  __m128i least = _mm_set1_epi8(-1);
  for (std::size_t i = 0; i < kSpecialChunkSize; i += 16) {
    const __m128i data = LoadSixteenBytes(chunk + i);
    const __m128i found = _mm_cmpeq_epi8(data, _mm_set1_epi8('\n'));
    line_feeds |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(found))} << i;
    least = _mm_min_epu8(least, _mm_or_si128(data, found));  // an LF counts as 0xFF
  }
  const __m128i low = _mm_cmpeq_epi8(_mm_subs_epu8(least, _mm_set1_epi8(kEndOfFile)), _mm_setzero_si128());
  return _mm_movemask_epi8(low) == 0 ? line_feeds : line_feeds | BreakingByteMask(chunk);
#else
  return SpecialByteMaskByRule(chunk);
#endif
}

}  // namespace plt
