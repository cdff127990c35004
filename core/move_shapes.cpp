/*
 * Builds the tables of move line shapes while compiling. MakeShapes and MakeIndex walk the same
 * shapes in the same order through ForEachShape and both count from 1, so the number stored under
 * a key is the slot of its shape. Changing the order or the count in one alone would pair keys
 * with wrong shapes.
 */
#include "move_shapes.h"

namespace plt {
namespace {

// Eight digits fill eight bytes, so the shifts below run from 0 to 56 bits.
constexpr unsigned kMaxDigits = 8;

// Calls `visit` with each shape and its key.
template <typename ShapeVisitor>
constexpr void ForEachShape(ShapeVisitor visit) {
  for (unsigned x_minus = 0; x_minus <= 1; ++x_minus) {
    for (unsigned x_digits = 1; x_digits <= kMaxDigits; ++x_digits) {
      for (unsigned y_minus = 0; y_minus <= 1; ++y_minus) {
        for (unsigned y_digits = 1; y_digits <= kMaxDigits; ++y_digits) {
          for (unsigned terminated = 0; terminated <= 1; ++terminated) {
            // For "PD-12 345": x_start is 3, blank 5, y_start 6, and end and size are 9.
            const unsigned x_start = 2 + x_minus;
            const unsigned blank = x_start + x_digits;
            const unsigned y_start = blank + 1 + y_minus;
            const unsigned end = y_start + y_digits;
            const unsigned size = end + terminated;
            // Two numbers of eight digits would need at least 19 bytes.
            if (size > kMaxShapedLineBytes) continue;
            const std::uint32_t minus = (x_minus << 2) | (y_minus << (blank + 1));
            MoveShape shape{};
            shape.signs[blank] = ' ';
            if (x_minus != 0) shape.signs[2] = '-';
            if (y_minus != 0) shape.signs[blank + 1] = '-';
            shape.sign_bits = static_cast<std::uint16_t>(1u << blank | minus);
            shape.sign_lanes = {x_minus * kDoubleSign, y_minus * kDoubleSign};
            shape.x_start = static_cast<std::uint8_t>(x_start);
            shape.x_shift = static_cast<std::uint8_t>(8 * (kMaxDigits - x_digits));
            shape.y_start = static_cast<std::uint8_t>(y_start);
            shape.y_shift = static_cast<std::uint8_t>(8 * (kMaxDigits - y_digits));
            // Bits of the digit bytes alone; in "PD-12 345" these are 3, 4, 6, 7 and 8. A
            // terminator lies at `end`, outside the mask.
            const std::uint32_t digits = ((1u << end) - 1) & ~(0b11u | minus | 1u << blank);
            visit(shape, MoveShapeKey(~digits, size));
          }
        }
      }
    }
  }
}

// Matches no line that begins with "P": its first byte must be a NUL.
constexpr MoveShape kNoShape{{}, {}, 1, 0, 0, 0, 0};

// Slot 0 keeps kNoShape. With too few slots for the shapes, the constant evaluation fails and the
// build stops.
constexpr std::array<MoveShape, kMoveShapeSlots> MakeShapes() {
  std::array<MoveShape, kMoveShapeSlots> shapes{kNoShape};
  std::size_t next = 1;
  ForEachShape([&](const MoveShape& shape, std::uint32_t) { shapes[next++] = shape; });
  return shapes;
}

constexpr std::array<std::uint16_t, kMoveShapeKeys> MakeIndex() {
  std::array<std::uint16_t, kMoveShapeKeys> index{};
  std::uint16_t next = 1;
  ForEachShape([&](const MoveShape&, std::uint32_t key) {
    // 0 means that no shape has the key. Reaching the throw during constant evaluation stops the
    // build.
    if (index[key] != 0) throw "two shapes with one key";
    index[key] = next++;
  });
  return index;
}

}  // namespace

constexpr std::array<std::uint16_t, kMoveShapeKeys> kMoveShapeIndex = MakeIndex();
constexpr std::array<MoveShape, kMoveShapeSlots> kMoveShapes = MakeShapes();

}  // namespace plt
