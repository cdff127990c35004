// The shapes of the commonest move lines, found by a table lookup: "PD" or
// "PU", X, one blank, Y and an optional terminating non-digit, where X and Y
// are an optional minus sign and either one to eight digits or one to six
// digits, the decimal separator and one more digit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plt {

// The longest line the table knows.
inline constexpr std::size_t kMaxShapedLineBytes = 15;

// The sign bit of a double.
inline constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;

// Where the bytes of one shape lie, among a line's first 16 bytes.
struct alignas(64) MoveShape {
  // The blank, the minus signs and the decimal separators, each at its place;
  // a line of the shape has the same bytes there.
  alignas(16) std::array<char, 16> signs;
  // The sign bits of X and Y as doubles: kDoubleSign where negative.
  alignas(16) std::array<std::uint64_t, 2> sign_lanes;
  std::uint16_t sign_bits;  // the places of `signs` that count, as bits
  std::uint8_t x_start;
  std::uint8_t x_shift;  // 8 * (8 - the bytes of X after its sign)
  std::uint8_t y_start;
  std::uint8_t y_shift;  // 8 * (8 - the bytes of Y after its sign)
  bool x_decimal;        // X has a decimal separator and one digit after it
  bool y_decimal;
  bool short_whole;  // X and Y are whole numbers of at most four digits
  // Where a first pass keeps the largest X of this shape: 1 for a negative
  // X, plus 2 for a decimal one.
  std::uint8_t x_slot;

  bool NegativeX() const { return (sign_lanes[0] >> 63) != 0; }
  bool NegativeY() const { return (sign_lanes[1] >> 63) != 0; }
};

// The key of a line of `size` (0 to kMaxShapedLineBytes) bytes, from the bits
// of the bytes among its first 16 that are no digit, where the byte just
// after the line must be one: those bits after the letters up to that byte.
constexpr std::uint32_t MoveShapeKey(std::uint32_t non_digits, std::size_t size) {
  return (non_digits & ((std::uint32_t{2} << size) - 1)) >> 2;
}

inline constexpr std::size_t kMoveShapeKeys = std::size_t{1} << (kMaxShapedLineBytes - 1);

// Room for the shape that matches no line and for every choice of signs,
// forms of X and Y and terminator, some of which make lines too long for the
// table.
inline constexpr std::size_t kMoveShapeSlots = 1 + 2 * 14 * 2 * 14 * 2;

// Indexed by MoveShapeKey: where the key's shape lies in a table of
// MoveShapesFor. Each key belongs to at most one shape: the non-digits up to
// the end are the signs, the separators, the blank, the terminator and the
// byte after the line, and their places fix the shape. A key of no shape
// leads to the shape at 0, which a line that begins with "P" never matches.
extern const std::array<std::uint16_t, kMoveShapeKeys> kMoveShapeIndex;

// The shapes under the decimal separator `separator`, indexed by
// kMoveShapeIndex; null for separators other than a full stop or a comma.
const MoveShape* MoveShapesFor(char separator);

}  // namespace plt
