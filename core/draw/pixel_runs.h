// Painting runs of pixels with one byte, the ink: along a row, or down a column.
// The painters take the ink as a byte, or as BlackInk where black is known
// when compiling, so that black lines are painted as quickly as when black
// was the only ink.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "simd.h"

namespace plt {

// How many bytes after a row run's last pixel PaintRowRun may read and
// write back unchanged.
inline constexpr std::size_t kRowRunSlack = 15;

#if PLT_SSE2
inline constexpr std::size_t kRowBlock = 16;
static_assert(kRowRunSlack == kRowBlock - 1);

// 16 zero bytes, then 16 bytes 0xFF: from `16 - n` on, a mask that keeps
// all but the first n bytes of 16.
alignas(32) inline constexpr std::uint8_t kKeepMasks[2 * kRowBlock] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#endif

// The ink of black lines, byte 0, known when compiling.
struct BlackInk {
  constexpr operator std::uint8_t() const { return 0; }
};

// Sets `count` (at least 1) bytes from `first` on to `ink`. The kRowRunSlack
// bytes after them must belong to the same buffer. A run of at most 16 is
// read, masked and written back, so that the bytes after it keep their
// value; a longer one is stored in blocks of 16, the last of which ends with
// the run and may overlap the one before.
template <typename Ink>
inline void PaintRowRun(std::uint8_t* first, std::uint64_t count, Ink ink) {
#if PLT_SSE2
  const __m128i inks = _mm_set1_epi8(static_cast<char>(std::uint8_t{ink}));
  const auto store_block = [inks](std::uint8_t* at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), inks); };
  if (count > kRowBlock) {
    std::uint8_t* const last_block = first + count - kRowBlock;
    for (; first < last_block; first += kRowBlock) {
      store_block(first);
      // Hides the address from the optimizer, which would otherwise call
      // memset for the loop: a cost that runs this short do not repay.
      asm("" : "+r"(first));
    }
    store_block(last_block);
    return;
  }
  const auto bytes = reinterpret_cast<__m128i*>(first);
  const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeepMasks + kRowBlock - count));
  __m128i painted = _mm_and_si128(_mm_loadu_si128(bytes), keep);
  if constexpr (!std::is_same_v<Ink, BlackInk>) painted = _mm_or_si128(painted, _mm_andnot_si128(keep, inks));
  _mm_storeu_si128(bytes, painted);
#else
  std::fill_n(first, count, std::uint8_t{ink});
#endif
}

// Sets `count` bytes to `ink`, `stride` bytes apart (up or down), from `first` on.
template <typename Ink>
inline void PaintColumnRun(std::uint8_t* first, std::ptrdiff_t stride, std::uint64_t count, Ink ink) {
  for (; count >= 8; count -= 8, first += 8 * stride) {
    for (std::ptrdiff_t i = 0; i < 8; ++i) first[i * stride] = ink;
  }
  for (; count != 0; --count, first += stride) *first = ink;
}

}  // namespace plt
