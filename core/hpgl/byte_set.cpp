#include "byte_set.h"

#include <bit>
#include <cstdint>

#include "simd.h"

namespace plt::hpgl {

#if PLT_SSE2
namespace {

// A range as SSE2 compares it: a byte b lies in it when the wrapped
// difference b - low is no more than width.
struct WideRange {
  __m128i low;
  __m128i width;
};

// The bits of the sixteen bytes of `data` that lie in one of `ranges`.
unsigned MatchMask(__m128i data, std::span<const WideRange> ranges) {
  __m128i found = _mm_setzero_si128();
  for (const WideRange& range : ranges) {
    const __m128i offset = _mm_sub_epi8(data, range.low);
    found = _mm_or_si128(found, _mm_cmpeq_epi8(_mm_min_epu8(offset, range.width), offset));
  }
  return static_cast<unsigned>(_mm_movemask_epi8(found));
}

}  // namespace

const char* FindByteInBulk(const char* at, const char* end, const ByteSet& set) {
  std::array<WideRange, ByteSet::kMaxRanges> wide;
  const std::span<const ByteRange> ranges = set.ranges();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    wide[i] = {_mm_set1_epi8(static_cast<char>(ranges[i].low)),
               _mm_set1_epi8(static_cast<char>(ranges[i].high - ranges[i].low))};
  }
  const std::span<const WideRange> wide_ranges(wide.data(), ranges.size());
  const bool nul_in_set = set.Holds('\0');
  for (; end - at >= 64; at += 64) {
    const __m128i a = LoadSixteenBytes(at), b = LoadSixteenBytes(at + 16);
    const __m128i c = LoadSixteenBytes(at + 32), d = LoadSixteenBytes(at + 48);
    // 64 NUL bytes, the commonest filler, are passed over at once.
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    if (!nul_in_set && _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) continue;
    const std::uint64_t mask = MatchMask(a, wide_ranges) | std::uint64_t{MatchMask(b, wide_ranges)} << 16 |
                               std::uint64_t{MatchMask(c, wide_ranges)} << 32 |
                               std::uint64_t{MatchMask(d, wide_ranges)} << 48;
    if (mask != 0) return at + std::countr_zero(mask);
  }
  for (; end - at >= 16; at += 16) {
    if (const unsigned mask = MatchMask(LoadSixteenBytes(at), wide_ranges)) return at + std::countr_zero(mask);
  }
  return FindByteByRule(at, end, set);
}
#else
const char* FindByteInBulk(const char* at, const char* end, const ByteSet& set) { return FindByteByRule(at, end, set); }
#endif

}  // namespace plt::hpgl
