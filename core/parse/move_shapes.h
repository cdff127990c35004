// The shapes of the commonest move lines, found by a table lookup: "PD" or
// "PU", X, one blank, Y and an optional terminating non-digit, where X and Y
// are an optional minus sign and either one to eight digits or one to six
// digits, a full stop and one more digit.
//
// A line's key says which of its bytes are no digit. For "PD12 -3;" (8
// bytes, followed by its LF):
//
//   byte       P  D  1  2  _  -  3  ;  LF
//   place      0  1  2  3  4  5  6  7  8
//   non-digit  1  1  0  0  1  1  0  1  1
//
// Places 2 to 8 give the key 0b1101100: the letters are left out, and the
// byte after the line, always a non-digit, marks where the line ends. The
// key fixes where the fields lie; the fixed bytes of the shape (the blank,
// the minus sign) then tell whether the line is of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plt {

// The longest line the table knows.
inline constexpr std::size_t kMaxShapedLineBytes = 15;

// The two command letters, which no key holds.
inline constexpr std::size_t kLetterBytes = 2;

// The sign bit of a double.
inline constexpr std::uint64_t kDoubleSign = std::uint64_t{1} << 63;

// The lowest `count` bits set.
constexpr std::uint32_t LowBits(std::size_t count) { return (std::uint32_t{1} << count) - 1; }

// Where the bytes of one shape lie, among a line's first 16 bytes.
struct alignas(64) MoveShape {
  // The blank, the minus signs and the decimal separators, each at its place;
  // a line of the shape has the same bytes there.
  alignas(16) std::array<char, 16> fixed_bytes;
  // The sign bits of X and Y as doubles: kDoubleSign where negative.
  alignas(16) std::array<std::uint64_t, 2> sign_lanes;
  std::uint16_t fixed_places;  // the places of `fixed_bytes` that count, as bits
  std::uint8_t x_start;
  std::uint8_t x_shift;  // 8 * (kMaxFieldBytes - the bytes of X after its sign)
  std::uint8_t y_start;
  std::uint8_t y_shift;  // 8 * (kMaxFieldBytes - the bytes of Y after its sign)
  bool x_decimal;        // X has a decimal separator and one digit after it
  bool y_decimal;
  bool short_whole;  // X and Y are whole numbers of at most four digits
  // Where a first pass keeps the largest X of this shape (ShapedXRange).
  std::uint8_t x_slot;

  bool NegativeX() const { return (sign_lanes[0] >> 63) != 0; }
  bool NegativeY() const { return (sign_lanes[1] >> 63) != 0; }
};

// The key of a line of `size` (0 to kMaxShapedLineBytes) bytes, from the bits
// of the bytes among its first 16 that are no digit, where the byte just
// after the line must be one: the bits of the line and that byte, without
// the letters.
constexpr std::uint32_t MoveShapeKey(std::uint32_t non_digits, std::size_t size) {
  return (non_digits & LowBits(size + 1)) >> kLetterBytes;
}

inline constexpr std::size_t kMoveShapeKeys = std::size_t{1} << (kMaxShapedLineBytes + 1 - kLetterBytes);

// The ways to write X or Y after its sign: one to eight digits, or two to
// seven with the separator before the last.
inline constexpr std::size_t kFieldFormCount = 14;
// Room for the shape that matches no line and for every choice of the two
// signs, the forms of X and Y and a terminator or none; some of these make
// lines too long for the table.
inline constexpr std::size_t kMoveShapeSlots = 1 + 2 * kFieldFormCount * 2 * kFieldFormCount * 2;

// Indexed by MoveShapeKey: where the key's shape lies in kMoveShapes. Each
// key belongs to at most one shape, which the build checks. A key of no
// shape leads to the shape at 0, which a line that begins with "P" never
// matches.
extern const std::array<std::uint16_t, kMoveShapeKeys> kMoveShapeIndex;

// The shapes, indexed by kMoveShapeIndex. Their decimal separator is a full
// stop: a line with a comma is of no shape, and the way by masks takes it.
extern const std::array<MoveShape, kMoveShapeSlots> kMoveShapes;

}  // namespace plt
