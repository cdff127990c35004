/*
 * Tests each of the kLineBytesWidth bytes in turn and sets bit i in the masks it fits; other bytes
 * leave all four clear.
 */
#include "line_bytes.h"

#include "number_scan.h"

namespace plt {

LineByteMasks ClassifyLineBytesByRule(const char* bytes) {
  LineByteMasks masks;
  for (std::size_t i = 0; i < kLineBytesWidth; ++i) {
    const char c = bytes[i];
    const std::uint32_t bit = std::uint32_t{1} << i;
    if (IsDecimalDigit(c)) masks.digits |= bit;
    if (c == ' ') masks.blanks |= bit;
    if (c == '-') masks.minus |= bit;
    if (IsDecimalSeparator(c)) masks.separators |= bit;
  }
  return masks;
}

}  // namespace plt
