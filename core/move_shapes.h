// The shapes of the commonest move lines, found by a table lookup: "PD" or
// "PU", X, one blank, Y and an optional terminating non-digit, where X and Y
// are an optional minus sign and one to eight digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plt {

// The longest line the table knows.
inline constexpr std::size_t kMaxShapedLineBytes = 15;

// Where the bytes of one shape lie, as bits of a line's first 16 bytes.
struct MoveShape {
  std::uint16_t blank;  // the blank between X and Y; 0 where no line has this key
  std::uint16_t minus;  // the minus signs; where no line has this key, the two
                        // letters, so that no line matches
  std::uint8_t x_start;
  std::uint8_t x_shift;  // 8 * (8 - the digits of X)
  std::uint8_t y_start;
  std::uint8_t y_shift;  // 8 * (8 - the digits of Y)

  bool NegativeX() const { return (minus & 4) != 0; }
  // A minus sign of Y lies after the blank, at byte 4 or later.
  bool NegativeY() const { return minus >= 16; }
};

// The key of a line of `size` (2 to kMaxShapedLineBytes) bytes, from the bits
// of its digits among its first 16 bytes: a bit for each of its bytes after
// the letters that is no digit, and one more for its end.
constexpr std::uint32_t MoveShapeKey(std::uint32_t digits, std::size_t size) {
  const std::uint32_t end = std::uint32_t{1} << size;
  return ((~digits & (end - 1)) | end) >> 2;
}

inline constexpr std::size_t kMoveShapeKeys = std::size_t{1} << (kMaxShapedLineBytes - 1);

// Indexed by MoveShapeKey. Each key belongs to at most one shape: the
// non-digits before the end are the signs, the blank and the terminator, and
// their places fix the shape.
extern const std::array<MoveShape, kMoveShapeKeys> kMoveShapes;

}  // namespace plt
