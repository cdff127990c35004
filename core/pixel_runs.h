// Painting runs of pixels black (byte 0): along a row, or down a column.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace plt {

// How many bytes after a row run's last pixel PaintRowRun may read and
// write back unchanged.
inline constexpr std::size_t kRowRunSlack = 15;

#ifdef __SSE2__
inline constexpr std::size_t kRowBlock = 16;
static_assert(kRowRunSlack == kRowBlock - 1);

// 16 zero bytes, then 16 bytes 0xFF: from `16 - n` on, a mask that keeps
// all but the first n bytes of 16.
alignas(32) inline constexpr std::uint8_t kKeepMasks[2 * kRowBlock] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#endif

// Sets `count` (at least 1) bytes from `first` on to 0. The kRowRunSlack
// bytes after them must belong to the same buffer. Whole blocks of 16 are
// stored; the last at most 16 bytes are read, masked and written back, so
// that the bytes after the run keep their value.
inline void PaintRowRun(std::uint8_t* first, std::uint64_t count) {
#ifdef __SSE2__
  for (; count > kRowBlock; count -= kRowBlock, first += kRowBlock) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(first), _mm_setzero_si128());
  }
  const auto bytes = reinterpret_cast<__m128i*>(first);
  const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeepMasks + kRowBlock - count));
  _mm_storeu_si128(bytes, _mm_and_si128(_mm_loadu_si128(bytes), keep));
#else
  std::fill_n(first, count, std::uint8_t{0});
#endif
}

// Sets `count` bytes to 0, `stride` bytes apart, from `first` on.
inline void PaintColumnRun(std::uint8_t* first, std::uint64_t count, std::ptrdiff_t stride) {
  for (; count >= 4; count -= 4, first += 4 * stride) {
    first[0] = 0;
    first[stride] = 0;
    first[2 * stride] = 0;
    first[3 * stride] = 0;
  }
  for (; count != 0; --count, first += stride) *first = 0;
}

}  // namespace plt
