/*
 * Portable loop whose mask the tests compare with SpecialByteMask.
 */
#include "special_bytes.h"

namespace plt {

std::uint64_t SpecialByteMaskByRule(const char* chunk) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kSpecialChunkSize; ++i) {
    const char c = chunk[i];
    // The shifted one is 64 bits wide because i reaches 63.
    if (c == '\n' || c == '\r' || c == kEndOfFile) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

}  // namespace plt
