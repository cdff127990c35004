#include "move_shapes.h"

#include "field_words.h"
#include "shaped_x_range.h"

namespace plt {
namespace {

// One way to write X or Y after its sign: `digits` digits, with a separator
// before the last one where `decimal`.
struct FieldForm {
  unsigned digits;
  bool decimal;

  constexpr unsigned Bytes() const { return digits + (decimal ? 1 : 0); }
};

constexpr std::array<FieldForm, kFieldFormCount> kFieldForms{{{1, false},
                                                              {2, false},
                                                              {3, false},
                                                              {4, false},
                                                              {5, false},
                                                              {6, false},
                                                              {7, false},
                                                              {8, false},
                                                              {2, true},
                                                              {3, true},
                                                              {4, true},
                                                              {5, true},
                                                              {6, true},
                                                              {7, true}}};

// Whether lines of this form share their key with those of another: a
// decimal X before a Y of one digit, which has the non-digits of a whole X of
// one digit less before a Y of "d.d". The second form has the key.
constexpr bool SharesKey(FieldForm x, unsigned y_minus, FieldForm y) {
  return x.decimal && y_minus == 0 && y.digits == 1 && !y.decimal;
}

// Calls `visit` with each shape and its key.
template <typename ShapeVisitor>
constexpr void ForEachShape(ShapeVisitor visit) {
  for (unsigned x_minus = 0; x_minus <= 1; ++x_minus) {
    for (const FieldForm x : kFieldForms) {
      for (unsigned y_minus = 0; y_minus <= 1; ++y_minus) {
        for (const FieldForm y : kFieldForms) {
          for (unsigned terminated = 0; terminated <= 1; ++terminated) {
            const unsigned x_start = 2 + x_minus;
            const unsigned blank = x_start + x.Bytes();
            const unsigned y_start = blank + 1 + y_minus;
            const unsigned end = y_start + y.Bytes();
            const unsigned size = end + terminated;
            if (size > kMaxShapedLineBytes || SharesKey(x, y_minus, y)) continue;
            MoveShape shape{};
            std::uint32_t non_digits = LowBits(kLetterBytes);
            const auto put = [&](unsigned at, char byte) {
              shape.fixed_bytes[at] = byte;
              non_digits |= 1u << at;
            };
            put(blank, ' ');
            if (x_minus != 0) put(2, '-');
            if (y_minus != 0) put(blank + 1, '-');
            if (x.decimal) put(blank - 2, '.');
            if (y.decimal) put(end - 2, '.');
            shape.fixed_places = static_cast<std::uint16_t>(non_digits & ~LowBits(kLetterBytes));
            shape.sign_lanes = {x_minus * kDoubleSign, y_minus * kDoubleSign};
            shape.x_start = static_cast<std::uint8_t>(x_start);
            shape.x_shift = static_cast<std::uint8_t>(8 * (kMaxFieldBytes - x.Bytes()));
            shape.y_start = static_cast<std::uint8_t>(y_start);
            shape.y_shift = static_cast<std::uint8_t>(8 * (kMaxFieldBytes - y.Bytes()));
            shape.x_decimal = x.decimal;
            shape.y_decimal = y.decimal;
            shape.short_whole = !x.decimal && !y.decimal && x.digits <= 4 && y.digits <= 4;
            shape.x_slot = static_cast<std::uint8_t>((x_minus != 0 ? ShapedXRange::kNegativeSlot : 0) |
                                                     (x.decimal ? ShapedXRange::kDecimalSlot : 0));
            // The terminator, if any, and the byte after the line are no digits.
            visit(shape, MoveShapeKey(non_digits | ~LowBits(end), size));
          }
        }
      }
    }
  }
}

// Matches no line that begins with "P": its first byte must be a NUL.
constexpr MoveShape kNoShape{{}, {}, 1, 0, 0, 0, 0, false, false, false, 0};

constexpr std::array<MoveShape, kMoveShapeSlots> MakeShapes() {
  std::array<MoveShape, kMoveShapeSlots> shapes{kNoShape};
  std::size_t next = 1;
  ForEachShape([&](const MoveShape& shape, std::uint32_t) { shapes[next++] = shape; });
  return shapes;
}

constexpr std::array<std::uint16_t, kMoveShapeKeys> MakeIndex() {
  std::array<std::uint16_t, kMoveShapeKeys> index{};
  std::uint16_t next = 1;
  ForEachShape([&](const MoveShape&, std::uint32_t key) { index[key] = next++; });
  return index;
}

// True when no two shapes share a key, so that a key fixes its shape: the
// non-digits up to the end of a line are its signs, separators, blank,
// terminator and the byte after it, and their places tell the shape.
constexpr bool EachKeyHasOneShape() {
  std::array<bool, kMoveShapeKeys> used{};
  bool unique = true;
  ForEachShape([&](const MoveShape&, std::uint32_t key) {
    unique = unique && !used[key];
    used[key] = true;
  });
  return unique;
}
static_assert(EachKeyHasOneShape(), "two shapes share a key");

}  // namespace

constexpr std::array<std::uint16_t, kMoveShapeKeys> kMoveShapeIndex = MakeIndex();
constexpr std::array<MoveShape, kMoveShapeSlots> kMoveShapes = MakeShapes();

}  // namespace plt
