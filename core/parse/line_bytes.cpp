#include "line_bytes.h"

namespace plt {

LineByteMasks ClassifyLineBytesByRule(const char* bytes, char separator) {
  LineByteMasks masks;
  for (std::size_t i = 0; i < kLineBytesWidth; ++i) {
    const char c = bytes[i];
    const std::uint32_t bit = std::uint32_t{1} << i;
    if (c >= '0' && c <= '9') masks.digits |= bit;
    if (c == ' ') masks.blanks |= bit;
    if (c == '-') masks.minus |= bit;
    if (c == separator) masks.separators |= bit;
  }
  return masks;
}

}  // namespace plt
